// Password change against centrald: the checks in their order, the stored cipher and the log line.
#include "masterdata/ufrmModiPassword.h"

#include "common/Des.h"
#include "common/Settings.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QLineEdit>

namespace {

// Fixture logged in as the operator whose czy id is 6; storedCipher reads that row's mm.
class ModiPasswordTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(QStringLiteral("JXS02"), QStringLiteral("001"), QStringLiteral("abc"));
    }
    QString storedCipher() { return scalar(QStringLiteral("select mm from czy where id='6'")); }
};

TEST_F(ModiPasswordTest, RefusesInOrderAndKeepsThePassword)
{
    // Each case is refused in turn. The order of the list also checks the order of the checks: a
    // wrong old password wins over an empty new one.
    struct Case {
        const char* oldPass;
        const char* newPass;
        const char* newPass2;
        const char* message;
        int focused;  // 0 old, 1 new
    };
    const Case cases[] = {
        {"wrong", "", "", "旧密码不正确", 0},  // a wrong old password is reported before an empty new one
        {"ABC", "x", "x", "旧密码不正确", 0},  // the cipher is case-sensitive
        {"abc", "", "", "新密码不能为空", 1},
        {"abc", "new1", "new2", "两次输入的密码不一致", 1},
    };
    // The cipher and the log count are taken once, so the end of the test proves that no refused
    // case wrote either.
    const QString before = storedCipher();
    const QString logCount = QStringLiteral("select count(*) from xtrz where cz='修改密码' and czyid='6'");
    const QString logsBefore = scalar(logCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh form is used for each case, and it is shown before the click so that the focus
        // check has a visible widget to land on.
        TfrmModiPassword form;
        form.show();
        form.edtOldPass->setText(QString::fromUtf8(c.oldPass));
        form.edtNewPass->setText(QString::fromUtf8(c.newPass));
        form.edtNewPass2->setText(QString::fromUtf8(c.newPass2));
        MessageRecorder boxes;
        form.btnOkClick();
        // single() expects exactly one box per refusal.
        const auto box = boxes.single();
        EXPECT_EQ(box.kind, ui::MessageKind::Error);
        EXPECT_EQ(box.text, QString::fromUtf8(c.message));
        // Focus goes back to the old-password field for old-password errors, and to the first
        // new-password field for empty or mismatched new passwords.
        EXPECT_EQ(form.focusWidget(), c.focused == 0 ? form.edtOldPass : form.edtNewPass);
        // A result of 0 is QDialog::Rejected: the form stays open and unaccepted.
        EXPECT_EQ(form.result(), 0);
    }
    EXPECT_EQ(storedCipher(), before);
    EXPECT_EQ(scalar(logCount), logsBefore);
}

TEST_F(ModiPasswordTest, StoresTheNewCipherWithItsLogLine)
{
    // Clearing the log makes the final count exactly the rows these two changes write.
    exec(QStringLiteral("delete from xtrz"));
    // The password holds a quote and CJK text. The second run reads the old password back from the
    // cipher the first run stored, so the new password equals the old one and must still be
    // accepted.
    for (const char* next : {"n'ew 密码", "n'ew 密码"}) {  // the second time: new equal to old is accepted
        TfrmModiPassword form;
        // The old password is recovered by DES-decrypting the stored hex with the configured key,
        // as the form is expected to compare it.
        form.edtOldPass->setText(DesDecryptHex(storedCipher(), Settings().PasswordKey));
        form.edtNewPass->setText(QString::fromUtf8(next));
        form.edtNewPass2->setText(QString::fromUtf8(next));
        MessageRecorder boxes;
        form.btnOkClick();
        EXPECT_EQ(boxes.single().text, QStringLiteral("密码修改成功"));
        EXPECT_EQ(form.result(), int(QDialog::Accepted));
        EXPECT_EQ(storedCipher(), DesEncryptHex(QString::fromUtf8(next), Settings().PasswordKey));
    }
    // Each change writes one row with the operator's company 201, the operator as both czyid and
    // dyid, table czy, the local address and no dydjbm.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xtrz where cz='修改密码' and did='201' and czyid='6' and "
                                    "dyid='6' and bmc='czy' and ip='127.0.0.1' and dydjbm is null")),
              QStringLiteral("2"));
}

}  // namespace
