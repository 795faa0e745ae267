// SPDX-License-Identifier: MIT
#include "flow/stagecontrols.h"

#include "flow/stagetable.h"
#include "platform/controltree.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace flow {

// Binds every registered member, then looks up each stage's hint control in the same tree.
void StageControls::bindStageControls(const platform::ControlTree &tree)
{
    bindings.bindAll(tree);
    // Cleared first, so a repeated call leaves one entry per stage instead of appending a second
    // set.
    hints.clear();
    for (const Stage &stage : stageTable()) {
        QWidget *hint = nullptr;
        if (stage.hint.exists()) {
            // qobject_cast returns null for a name and index the tree lacks and for a found object
            // that is no widget, so one check covers both.
            hint = qobject_cast<QWidget *>(tree.find(stage.hint.name, stage.hint.index));
            if (!hint)
                qFatal("The window cannot be built: the stage table's hint %s is not a control of the window",
                       qPrintable(platform::controlName(stage.hint.name, stage.hint.index)));
        }
        // A stage without a hint still gets an entry (nullptr), which keeps hints[k] paired with
        // row k of the table.
        hints.push_back(hint);
    }
}

} // namespace flow
