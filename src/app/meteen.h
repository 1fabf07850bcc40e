#pragma once
// Sends what Qt has queued for the X server now rather than on the event loop's next pass: a
// window shown, or a title set, while the handler goes on with other work.

namespace prijslab {

void StuurMeteen();

} // namespace prijslab
