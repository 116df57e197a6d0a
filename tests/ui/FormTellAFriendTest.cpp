#include "ui/app/FormTellAFriend.h"

#include "rules/common/Dialogs.h"
#include "rules/common/InviteAddress.h"
#include "testing/ScriptedDialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ravel::FormTellAFriend;

namespace {

class RecordingOpener : public ravel::ShellOpener {
public:
    void open(const std::string& target) override { opened.push_back(target); }
    std::vector<std::string> opened;
};

} // namespace

TEST(FormTellAFriend, LayoutAndTexts)
{
    RecordingOpener shell;
    FormTellAFriend form(shell);
    EXPECT_EQ(form.windowTitle(), "Ravelnook - Tell A Friend");
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.size(), QSize(312, 292));
    EXPECT_NE(form.minimumSize(), form.maximumSize()); // resizable

    EXPECT_EQ(form.Frame1->title(), "");
    EXPECT_EQ(form.Frame1->geometry(), QRect(8, 8, 297, 257));

    struct Text {
        QWidget* widget;
        QString text;
        QRect geometry;
    };
    const Text labels[] = {
        {form.Label2[0],
         "Like Ravelnook? We would love for you to spread the word. You can easily let your friends know about "
         "Ravelnook by entering their email below. They will automatically be sent a short note with a link to "
         "where they can get Ravelnook.",
         {8, 8, 281, 73}},
        {form.Label2[1], "Don't worry - email addresses aren't saved and will only be used for this one time notice. ",
         {8, 80, 281, 33}},
        {form.Label3, "Enter the Email Address of your Friend:", {8, 120, 249, 25}},
        {form.Label4, "Enter Your Name:", {8, 176, 153, 17}},
        {form.lblNote, "Note: You need to be connected to the Internet to send.", {8, 272, 297, 25}},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(static_cast<QLabel*>(l.widget)->text(), l.text);
        EXPECT_EQ(l.widget->geometry(), l.geometry) << l.text.toStdString();
    }
    EXPECT_TRUE(form.Label3->font().bold());
    EXPECT_TRUE(form.Label4->font().bold());
    EXPECT_EQ(form.emaillbl->geometry(), QRect(16, 144, 265, 25));
    EXPECT_EQ(form.namelbl->geometry(), QRect(16, 192, 265, 25));
    EXPECT_EQ(form.butSend->text(), "send");
    EXPECT_EQ(form.butSend->geometry(), QRect(96, 224, 81, 25));
    EXPECT_EQ(form.lblNote->parentWidget(), &form); // below the frame, not in it
}

TEST(FormTellAFriend, SendOpensTheInvitationAndStartsTheNextOneEmpty)
{
    RecordingOpener shell;
    FormTellAFriend form(shell);
    form.show();
    QTest::keyClicks(form.emaillbl, "a&b=c@x.org");
    QTest::keyClicks(form.namelbl, "Ann Lee");
    QTest::mouseClick(form.butSend, Qt::LeftButton);

    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], ravel::inviteAddress("a&b=c@x.org", "Ann Lee"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.emaillbl->text().isEmpty());
    EXPECT_TRUE(form.namelbl->text().isEmpty());

    // An address without the form of one opens nothing: the window stays and says so.
    form.show();
    for (const char* typed : {"", "notanemail", "ann@x"}) {
        form.emaillbl->setText(typed);
        QTest::mouseClick(form.butSend, Qt::LeftButton);
        EXPECT_EQ(shell.opened.size(), 1u) << typed;
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.lblCheck->isHidden());
        EXPECT_EQ(form.lblCheck->text(), "Please check the address.");
    }
    // Typing again takes the remark away; closing forgets it.
    form.emaillbl->end(false); // the slip is selected for retyping; this adds to it
    QTest::keyClicks(form.emaillbl, ".org");
    EXPECT_TRUE(form.lblCheck->isHidden());
    QTest::mouseClick(form.butSend, Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[1], ravel::inviteAddress("ann@x.org", ""));
}

TEST(FormTellAFriend, WhenNoProgramOpensTheLinkTheWindowStaysAndSaysSo)
{
    ravel::testing::RecordingShell shell;
    shell.opens = false;
    FormTellAFriend form(shell);
    form.show();
    form.emaillbl->setText("ann@x.org");
    QTest::mouseClick(form.butSend, Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.emaillbl->text(), "ann@x.org"); // kept for another try
    EXPECT_FALSE(form.lblCheck->isHidden());
    EXPECT_EQ(form.lblCheck->text(), "No program could open the link.");
    // A slip in the address afterwards is named as such.
    form.emaillbl->setText("ann");
    QTest::mouseClick(form.butSend, Qt::LeftButton);
    EXPECT_EQ(form.lblCheck->text(), "Please check the address.");
    shell.opens = true;
    form.emaillbl->setText("ann@x.org");
    QTest::mouseClick(form.butSend, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormTellAFriend, ClosingWithTheCloseBoxAlsoEmptiesTheBoxes)
{
    RecordingOpener shell;
    FormTellAFriend form(shell);
    form.show();
    form.emaillbl->setText("x@y.org");
    form.namelbl->setText("Bo");
    form.close();
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(form.emaillbl->text().isEmpty());
    EXPECT_TRUE(form.namelbl->text().isEmpty());
}
