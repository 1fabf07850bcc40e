#pragma once
// The one audio device of the program, shared by the sound clips and the background music.

namespace prijslab {

// Opens SDL's audio and the SDL2_mixer device (44100 Hz, stereo) the first time it is called and
// remembers the outcome, so a machine without sound is asked only once. Returns whether audio is
// available. Everything that plays sound calls this first.
bool OpenAudio();

// Closes the mixer and SDL again; a later OpenAudio tries afresh.
void CloseAudio();

} // namespace prijslab
