#pragma once
// A player that records every operation in order, for the music procedures' tests. Playing and
// stopping move it to 2 and 0, unless a test holds it between states.
#include "media/speler.h"

#include <string>
#include <vector>

class Opnemer : public prijslab::Speler {
  public:
    void KiesBestand(const std::string& pad) override { log.push_back("kies " + pad); }
    void Speel() override {
        log.push_back("speel");
        if (!vast) toestand = prijslab::Speelt;
    }
    void Stop() override {
        log.push_back("stop");
        if (!vast) toestand = prijslab::Gestopt;
    }
    int Toestand() override {
        log.push_back("toestand");
        return toestand;
    }
    void ZetAantalKeer(int keer) override { log.push_back("keer " + std::to_string(keer)); }

    std::vector<std::string> log;
    int toestand = prijslab::Gestopt;
    bool vast = false; // held between states: play and stop change nothing
};
