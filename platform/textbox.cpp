// SPDX-License-Identifier: MIT
#include "platform/textbox.h"

#include <QValidator>

namespace platform {

namespace {

// QLineEdit cuts an insertion at its maximum length by UTF-16 units, which
// can leave the first half of a surrogate pair at the cap. The validator sees
// every change before the box reports it, and drops such halves within that
// same change; a change that leaves nothing new is undone unreported.
class WholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        bool dropped = false;
        for (qsizetype i = 0; i < input.size();) {
            const QChar c = input.at(i);
            const bool paired = c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
            if (paired) {
                i += 2;
            } else if (c.isSurrogate()) {
                input.remove(i, 1);
                dropped = true;
                if (pos > i)
                    --pos;
            } else {
                ++i;
            }
        }
        if (dropped && input == m_accepted)
            return Invalid;
        m_accepted = input;
        return Acceptable;
    }

private:
    // The text as the box last showed it: every change of it passes here.
    mutable QString m_accepted;
};

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(textBoxCapacity);
    setValidator(new WholeCharacters(this));
}

} // namespace platform
