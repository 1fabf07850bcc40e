#pragma once
// The whole run of prijslab-tabel, callable in process: the command line in, the exit status out
// (0 no problems, 1 problems, 2 unreadable file or wrong command line); the report goes to
// std::cout and std::cerr.

namespace prijslab {

int TabelControle(int argc, char** argv);

} // namespace prijslab
