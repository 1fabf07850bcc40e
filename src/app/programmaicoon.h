#pragma once
// The program's icon for title and task bars.
#include <QIcon>

namespace prijslab {

// The installed theme icon where there is one, else the same icon built into the program.
QIcon ProgrammaIcoon();

} // namespace prijslab
