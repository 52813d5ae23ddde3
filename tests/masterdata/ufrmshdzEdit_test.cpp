// The delivery-address dialog: all five fields required, named together in one error box.
#include "masterdata/ufrmshdzEdit.h"

#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// SetRecord fills the five fields in order; with three empty, one Error box names each, one per
// line with a trailing \n, and the dialog is not accepted.
TEST(ShdzEdit, StaysOpenUntilAllFiveFieldsAreFilled)
{
    EnsureQtApp();
    TfrmShdzEdit form;
    form.SetRecord({QStringLiteral("王五"), QString(), QStringLiteral("0571"), QString(), QString()});
    {
        MessageRecorder boxes;
        form.Button1Click();
        const auto box = boxes.single();
        EXPECT_EQ(box.kind, ui::MessageKind::Error);
        EXPECT_EQ(box.text, QStringLiteral("手机不能为空\n邮编不能为空\n收货地址不能为空\n"));
        EXPECT_EQ(form.result(), 0);
    }
    form.edtSj->setText(QStringLiteral("139"));
    form.edtYb->setText(QStringLiteral(" "));  // blanks pass
    form.edtShdz->setText(QStringLiteral("杭州"));
    MessageRecorder boxes;
    form.Button1Click();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    // Record() returns the entered values, Address coming from the address field.
    EXPECT_EQ(form.Record().Address, QStringLiteral("杭州"));
}

}  // namespace
