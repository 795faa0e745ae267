// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagetable.h"

#include <QList>
#include <QString>

#include <span>

namespace flow {

// The mistakes in stage rows that would leave a stage that no team could
// solve or a hint that no team could ask for, each in a host's words: the
// stage as the players count it (from 1), the row's text quoted, and the fix.
// Empty when the rows are sound. The build stops on any (app/rowcheck.cpp).
struct RowMistake {
    qsizetype row;   // the stage's index in the table
    QString message; // "stage 2: the answer ..."
};
QList<RowMistake> stageRowMistakes(std::span<const Stage> rows);

} // namespace flow
