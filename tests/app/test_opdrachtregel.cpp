// The program's own command line: two questions answered at once, anything else refused.
#include "app/opdrachtregel.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace prijslab;

namespace {

struct Geval {
    std::vector<const char*> args;
    std::optional<int> status;
    const char* uitBegin; // what stdout starts with ("" for nothing)
    bool gebruikOpFout;
};

TEST(Opdrachtregel, AnswersHelpAndVersionAndRefusesTheRest) {
    const Geval gevallen[] = {
        {{}, std::nullopt, "", false},
        {{"--help"}, 0, "Gebruik: prijslab [--help | --version]\n", false},
        {{"--version"}, 0, "Prijslab " PRIJSLAB_VERSIE "\n", false},
        {{"-h"}, 2, "", true},
        {{"--versie"}, 2, "", true},
        {{"Data/prijslab.txt"}, 2, "", true},
        {{"--version", "--help"}, 2, "", true},
        {{""}, 2, "", true},
    };
    for (const Geval& g : gevallen) {
        std::vector<const char*> argv{"prijslab"};
        argv.insert(argv.end(), g.args.begin(), g.args.end());
        std::ostringstream uit, fout;
        const std::string wat = argv.size() > 1 ? argv[1] : "(niets)";
        EXPECT_EQ(VerwerkOpdrachtregel(int(argv.size()), argv.data(), uit, fout), g.status) << wat;
        EXPECT_TRUE(uit.str().starts_with(g.uitBegin)) << wat;
        EXPECT_EQ(uit.str().empty(), *g.uitBegin == '\0') << wat;
        EXPECT_EQ(fout.str().starts_with("Gebruik: prijslab "), g.gebruikOpFout) << wat;
    }
}

} // namespace
