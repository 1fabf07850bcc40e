// prijslab-tabel [--niveau 1|2] FILE: checks a teacher's exercise table.
#include "tabel.h"

int main(int argc, char** argv) {
    return prijslab::TabelControle(argc, argv);
}
