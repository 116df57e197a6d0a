// Form1: the window's elements, start-up, settings, minimise and restore, shutdown, menus,
// the title panel and the help panel.
#include "app/Form1.h"

#include "app/Art.h"
#include "app/FormAbout.h"
#include "app/FormTellAFriend.h"
#include "audio/SoundSystem.h"
#include "common/Dialogs.h"
#include "common/GeneralFunctions.h"
#include "common/TextFile.h"
#include "puzzle/BoardModel.h"
#include "quests/PlayerData.h"
#include "quests/QuestMap.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ravel {

namespace {

QLabel* scoreLabel(QWidget* parent, int left, QColor background)
{
    auto* l = new QLabel("---", parent);
    l->setGeometry(left, 140, 41, 17);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    QFont f = l->font();
    f.setPixelSize(12);
    f.setBold(true);
    l->setFont(f);
    return l;
}

Picture* image(QWidget* parent, QRect geometry, bool stretched = false)
{
    auto* p = new Picture(parent, stretched);
    p->setGeometry(geometry);
    return p;
}

} // namespace

Form1::Form1(AppServices services) : services_(std::move(services))
{
    if (services_.locations.contentDir.empty())
        services_.locations = DataLocations::portableIn(services_.programDir);
    setWindowTitle("Ravelnook");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(art("icon", {256, 256})));
    // Exists before the first resize event: music calls before SoundInit must find it.
    sound = std::make_unique<SoundSystem>(*services_.sound, services_.locations.contentDir, TimerOggFade,
                                          TimerOggFadeIn, *services_.random, [this] { return board && shown(board); });
    createElements();
    createMenus();
    wireTimers();
    // The client area stays exactly 399 x 500 below the menu bar.
    client->setFixedSize(399, 500);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1()
{
    if (formAbout_)
        delete formAbout_.data();
    if (formTellAFriend_)
        delete formTellAFriend_.data();
}

std::string Form1::dataPath(const std::string& name) const
{
    return services_.locations.playerFile(name);
}

QPixmap Form1::art(const QString& name, QSize size) const
{
    return loadArt(QString::fromStdString(services_.locations.contentFile("ui")), name, size);
}

HoverButton* Form1::makeHoverButton(QWidget* parent, const QString& name, QRect geometry, const QString& artName)
{
    auto* b = new HoverButton(parent, name);
    b->setGeometry(geometry);
    if (services_.pointerProbe)
        b->setPointerProbe(services_.pointerProbe);
    // Saved with a white background, no border, Arial bold 20.25 pt, and two pictures.
    b->setBackColor(0x00FFFFFF);
    QFont f("Arial");
    f.setBold(true);
    f.setPointSizeF(20.25);
    b->setCaptionFont(f);
    b->setPicture(art(artName, geometry.size()));
    b->setSelPicture(art(artName + "_hover", geometry.size()));
    connect(b, &HoverButton::StatusChanged, this, [this](int s) { HoverButton_StatusChanged(s); });
    return b;
}

void Form1::createElements()
{
    client = new Panel(this, QColor(0, 64, 0));
    auto* surface = static_cast<Panel*>(client);
    surface->setPicture(art("background", {400, 500}));
    connect(surface, &Panel::pressed, this, [this](int b) { Form_MouseDown(b); });

    // Created from the bottom of the stacking order up: a later sibling covers an earlier one.
    QuestBox.push_back(image(client, {40, 56, 4, 4}));
    MovesLbl = scoreLabel(client, 70, QColor(255, 224, 192));
    MovesBestLbl = scoreLabel(client, 162, QColor(255, 224, 192));
    TimeLbl = scoreLabel(client, 254, QColor(255, 192, 128));
    TimeBestLbl = scoreLabel(client, 349, QColor(255, 192, 128));
    QuestPartImg = image(client, {112, 112, 88, 23});
    QuestPartImg->setPicture(art("puzplate", {88, 23}));
    PuzLbl = new QLabel("Puzzle 0", client);
    PuzLbl->setGeometry(112, 114, 89, 20);
    PuzLbl->setAlignment(Qt::AlignCenter);
    {
        QFont f = PuzLbl->font();
        f.setBold(true);
        f.setPixelSize(13);
        PuzLbl->setFont(f);
        QPalette pal = PuzLbl->palette();
        pal.setColor(QPalette::WindowText, QColor(60, 30, 0));
        PuzLbl->setPalette(pal);
    }
    currentExpLbl = new QLabel(client);
    currentExpLbl->setGeometry(448, 8, 185, 25);
    blank = image(client, {408, 288, 33, 33});
    QuestBackupPic = image(client, {576, 24, 235, 70});
    QuestBackupPic->setPicture(art("banner_default", {235, 70}));
    RecordTimeImg = image(client, {247, 115, 109, 28});
    RecordMovesImg = image(client, {64, 115, 109, 28});
    for (Picture* badge : {RecordTimeImg, RecordMovesImg}) {
        badge->setPicture(art("record", {109, 28}));
        badge->hide();
    }
    minimum = image(client, {8, 136, 185, 25});
    minimum->setToolTip("Minimum Moves: ---");

    board = new Panel(client, QColor(40, 30, 20));
    board->setGeometry(20, 160, 360, 340);
    connect(board, &Panel::pressed, this, [this](int b) { board_MouseDown(b); });
    target = image(board, {0, 0, 50, 50});
    target->setPicture(art("exit", {50, 50}));
    target->hide();
    winimage = image(board, {56, 112, 250, 122});
    winimage->setPicture(art("win", {250, 122}));
    winimage->hide();
    connect(winimage, &Picture::clicked, this, [this] { winimage_Click(); });
    // Element 0 of each block array is the never-shown template holding the default picture.
    block.push_back(new BlockWidget(board, 0, false));
    block[0]->setPicture(art("block_h", {192, 42}));
    block[0]->hide();
    blockv.push_back(new BlockWidget(board, 0, true));
    blockv[0]->setPicture(art("block_v", {42, 192}));
    blockv[0]->hide();

    QuestPic = new Panel(client, QColor(230, 215, 170));
    QuestPic->setGeometry(440, 64, 300, 300);
    QuestPic->setPicture(art("questlist", {300, 300}));
    ButMoreQuests = makeHoverButton(QuestPic, "ButMoreQuests", {188, 258, 95, 30}, "btn_more");
    connect(ButMoreQuests, &HoverButton::Click, this, [this] { ButMoreQuests_Click(); });

    ButReset = makeHoverButton(client, "ButReset", {300, 86, 70, 30}, "btn_reset");
    ButToMap = makeHoverButton(client, "ButToMap", {291, 55, 90, 30}, "btn_tomap");
    ButNewQuest = makeHoverButton(client, "ButNewQuest", {275, 23, 120, 32}, "btn_newquest");
    connect(ButReset, &HoverButton::Click, this, [this] { ButReset_Click(); });
    connect(ButToMap, &HoverButton::Click, this, [this] { ButToMap_Click(); });
    connect(ButNewQuest, &HoverButton::Click, this, [this] { ButNewQuest_Click(); });
    for (HoverButton* b : {ButReset, ButToMap, ButNewQuest})
        b->hide();

    map = new Panel(client, QColor(230, 215, 170));
    map->setGeometry(472, 8, 300, 300);
    map->setPicture(art("map", {300, 300}));
    for (int i = 0; i < 4; ++i) {
        stepimg.push_back(image(map, {0, 0, 50, 50}));
        stepimg[static_cast<size_t>(i)]->setPicture(art(QString("dot%1").arg(i), {50, 50}));
        stepimg[static_cast<size_t>(i)]->hide();
    }
    step.push_back(image(map, {8, 16, 50, 50}, true));
    step[0]->setPicture(stepimg[0]->picture());
    step[0]->hide();
    stepdone.push_back(image(map, {200, 128, 50, 50}));
    stepdone[0]->setPicture(art("footprint", {50, 50}));
    stepdone[0]->tag = "0";
    stepdone.push_back(image(map, {112, 168, 60, 60}));
    stepdone[1]->setPicture(art("goal_reached", {60, 60}));
    stepdone.push_back(image(map, {192, 176, 60, 60}));
    stepdone[2]->setPicture(art("goal_open", {60, 60}));
    for (Picture* p : stepdone)
        p->hide();
    MapIcon = image(map, {80, 48, 60, 30}, true);
    stepX = image(map, {40, 176, 60, 60}, true);
    stepX->tag = "0";
    setGoalLook(false);
    connect(stepX, &Picture::clicked, this, [this] { stepX_Click(); });
    footstep.push_back(image(map, {16, 56, 50, 50}, true));
    footstep[0]->setPicture(stepdone[0]->picture());
    footstep[0]->hide();

    UserPic = new Panel(client, QColor(0, 64, 0));
    UserPic->setGeometry(432, 560, 400, 500);
    UserPic->setPicture(art("title", {400, 500}));
    for (int i = 3; i >= 0; --i) {
        // Tip 0 lies on top and covers tip 1 but for its lowest three rows.
        auto* t = image(UserPic, {0, i == 0 ? 320 : 323, 163, 159});
        t->setPicture(art(QString("tip%1").arg(i), {163, 159}));
        t->setVisible(i <= 1);
        connect(t, &Picture::clicked, this, [this, i] { titletext_Click(i); });
        titletext.insert(titletext.begin(), t);
    }
    ComboSelectExp = new QComboBox(UserPic);
    ComboSelectExp->setGeometry(176, 352, 137, 24);
    ComboSelectExp->setToolTip("Select From Your list of Explorers");
    connect(ComboSelectExp, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { ComboSelectExp_Click(i); });
    inputExpBox = new QLineEdit(UserPic);
    inputExpBox->setGeometry(176, 408, 137, 25);
    inputExpBox->setMaxLength(10);
    inputExpBox->setToolTip("enter a new Explorer here");
    connect(inputExpBox, &QLineEdit::returnPressed, this, [this] { ButCreateExp_Click(); });
    ButCreateExp = new QPushButton("Create", UserPic);
    ButCreateExp->setGeometry(320, 408, 49, 25);
    connect(ButCreateExp, &QPushButton::clicked, this, [this] { ButCreateExp_Click(); });
    ButDeleteExp = new QPushButton("Delete", UserPic);
    ButDeleteExp->setGeometry(320, 352, 49, 25);
    connect(ButDeleteExp, &QPushButton::clicked, this, [this] { ButDeleteExp_Click(); });
    ButStartGame = makeHoverButton(UserPic, "ButStartGame", {259, 450, 121, 49}, "btn_play");
    connect(ButStartGame, &HoverButton::Click, this, [this] { ButStartGame_Click(); });

    helppic = new Panel(client, QColor(230, 215, 170));
    helppic->setGeometry(8, 544, 399, 500);
    helppic->setPicture(art("help", {399, 500}));
    for (int i = 1; i >= 0; --i) {
        auto* l = new QLabel("Dont show help at startup", helppic);
        l->setGeometry(i == 0 ? QRect(120, 480, 129, 17) : QRect(121, 481, 177, 17));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, i == 0 ? Qt::white : Qt::black);
        l->setPalette(pal);
        // Small type so the caption fits the white label's 129 pixels.
        QFont f = l->font();
        f.setPixelSize(11);
        l->setFont(f);
        Label5.insert(Label5.begin(), l);
    }
    ButHelpPlay = makeHoverButton(helppic, "ButHelpPlay", {259, 450, 121, 49}, "btn_play");
    connect(ButHelpPlay, &HoverButton::Click, this, [this] { ButHelpPlay_Click(); });
    CheckHelp = new QCheckBox(helppic);
    CheckHelp->setGeometry(104, 480, 13, 13);
    connect(CheckHelp, &QCheckBox::clicked, this, [this] { CheckHelp_Click(); });

    Plaque_start = image(client, {528, 248, 250, 83});
    Plaque_start->setPicture(art("plaque_start", {250, 83}));
    connect(Plaque_start, &Picture::clicked, this, [this] { Plaque_start_Click(); });
}

void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* mainMenu = bar->addMenu("Main");
    mainmenu.assign(4, nullptr);
    mainmenu[1] = mainMenu->addAction("New/Change Explorer", this, [this] { mainmenu_Click(1); });
    mainmenu[2] = mainMenu->addSeparator();
    mainmenu[3] = mainMenu->addAction("Quit", this, [this] { mainmenu_Click(3); });

    QMenu* settings = bar->addMenu("Settings");
    auto pair = [&](const QString& title, const QString& a, const QString& b, std::vector<QAction*>& items,
                    void (Form1::*handler)(int)) {
        QMenu* m = settings->addMenu(title);
        for (int i = 0; i < 2; ++i) {
            QAction* act = m->addAction(i == 0 ? a : b);
            act->setCheckable(true);
            act->setChecked(i == 0);
            // The handler sets the marks itself.
            connect(act, &QAction::triggered, this, [this, handler, i, act] {
                act->setChecked(!act->isChecked());
                (this->*handler)(i);
            });
            items.push_back(act);
        }
    };
    pair("Timer", "Show", "Hide", timermenu, &Form1::timermenu_Click);
    pair("Sound", "On", "Off", soundmenu, &Form1::soundmenu_Click);
    pair("Music", "On", "Off", musicmenu, &Form1::musicmenu_Click);

    QMenu* aboutMenu = bar->addMenu("About");
    about.push_back(aboutMenu->addAction("About Ravelnook", this, [this] { about_Click(0); }));
    about.push_back(aboutMenu->addAction("How To Play", this, [this] { about_Click(1); }));
    about.push_back(aboutMenu->addAction("Full Instructions", this, [this] { about_Click(2); }));

    // A top-level item showing the current Explorer; choosing it does nothing.
    CurrentExplorerMenu.push_back(bar->addAction(QString()));
}

void Form1::wireTimers()
{
    Timer.onTick([this] { Timer_Timer(); });
    TimerPuzzleStart.onTick([this] { TimerPuzzleStart_Timer(); });
    StepTime.onTick([this] { StepTime_Timer(); });
    TimerWin.onTick([this] { TimerWin_Timer(); });
    Timer_plaque.onTick([this] { Timer_plaque_Timer(); });
    TimerOggFade.onTick([this] { sound->TimerOggFade_Timer(); });
    TimerOggFadeIn.onTick([this] { sound->TimerOggFadeIn_Timer(); });
    Timer_MusicRestart.onTick([this] { sound->Timer_MusicRestart_Timer(); });
}

// ---------------------------------------------------------------------------------------------
// Start-up

void Form1::Form_Load()
{
    SetResBoard();

    // Qt lays out in 96-dpi pixels already; the factor only tells how the display differs.
    QScreen* screen = this->screen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    screenScale = dpi > 0 ? static_cast<float>(96.0 / dpi) : 1.0f;

    gridOriginX = kGridOriginX;
    gridOriginY = kGridOriginY;
    dragMinLeft = 30;
    dragMaxRight = 330;
    dragMinTop = 20;
    dragMaxBottom = 320;

    UserPic->move(0, 0);
    QuestPic->move(50, 190);
    map->move(QuestPic->pos());

    PuzLbl->setText("");
    QuestPartImg->hide();
    justSolvedPuzzle = 0;

    // The random source reseeds from the clock at each draw; nothing to seed here.

    questCount = services_.locations.countQuestPacks();

    questPack = std::make_unique<cResDll>();
    for (int n = 1; n <= std::min(questCount, 3); ++n) {
        auto* box = new Picture(QuestPic);
        box->setPicture(questBannerFor(n, 3));
        box->move(25, 25 + 74 * (n - 1));
        box->tag = std::to_string(n);
        box->lower();
        box->show();
        connect(box, &Picture::clicked, this, [this, n] { QuestBox_Click(n); });
        QuestBox.push_back(box);
    }

    if (auto lines = readLines(dataPath("help.dat"))) {
        const Settings s = parseSettings(*lines);
        if (s.skipHelp)
            CheckHelp->setChecked(true);
        if (!s.soundOn)
            soundmenu_Click(1);
        if (!s.musicOn) {
            sound->setMusicOff(true);
            musicmenu_Click(1);
        }
        if (!s.timerShown)
            timermenu_Click(1);
        ShowRandomTip();
    }

    const std::string playerFile = dataPath("player.dat");
    if (!fileExists(playerFile)) {
        if (!preparePlayerDir(services_.locations.playerDir) || !writeFileSafely(playerFile, "None,\r\n"))
            reportUnwritableDataFolder();
    }
    playerLines = playerLinesFromFile(readLines(playerFile).value_or(std::vector<std::string>{"None,"}));
    if (playerLines.size() == 1)
        playerLines.insert(playerLines.begin(), "None,");
    ComboSelectExp->clear();
    for (size_t i = 0; i + 1 < playerLines.size(); ++i)
        ComboSelectExp->addItem(QString::fromStdString(explorerName(playerLines[i])));

    int current = 0;
    if (auto bytes = readFileBytes(dataPath("curpl.dat"), 4096))
        current = parseCurrentExplorer(*bytes).value_or(0);
    // An index outside the list falls back to "None".
    if (current < 0 || current >= ComboSelectExp->count())
        current = 0;
    SelectExplorer(current);

    SoundInit();
    loaded_ = true;
}

QPixmap Form1::questBannerFor(int n, int kind)
{
    auto path = services_.locations.questPackPath(n);
    questPack->setDLLName(path.value_or(services_.locations.contentFile(questPackOpenName(n))));
    return QPixmap::fromImage(questPack->LoadDLLPicture(2, kind));
}

void Form1::reportUnwritableDataFolder()
{
    if (dataFolderReported_)
        return;
    dataFolderReported_ = true;
    const std::string text = "Ravelnook could not write to its data folder:\n" + services_.locations.playerDir +
                             "\n\nYour Explorers, progress and settings will not be saved until the "
                             "folder can be written.";
    // Said once the window is up, not in the middle of start-up.
    QTimer::singleShot(0, this, [this, text] { services_.dialogs->message(text, "Ravelnook"); });
}

// ---------------------------------------------------------------------------------------------
// Minimise, restore, shutdown

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::Form_Resize()
{
    if (!isMinimized()) {
        ResumeMusic(1);
    } else {
        FadeOutMusic(1);
        if (Timer.enabled())
            PauseGame();
    }
}

void Form1::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

void Form1::Form_QueryUnload()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    Settings s;
    s.skipHelp = CheckHelp->isChecked();
    s.soundOn = soundmenu[0]->isChecked();
    s.musicOn = musicmenu[0]->isChecked();
    s.timerShown = timermenu[0]->isChecked();
    if (!writeFileSafely(dataPath("help.dat"), formatSettings(s)))
        qWarning("Ravelnook: could not write the settings to %s", dataPath("help.dat").c_str());

    questPack.reset();
    KillResBoard();

    if (formAbout_)
        formAbout_->close();
    if (formTellAFriend_)
        formTellAFriend_->close();

    for (VbTimer* t : {&Timer, &TimerPuzzleStart, &StepTime, &TimerWin, &Timer_plaque, &TimerOggFade,
                       &TimerOggFadeIn, &Timer_MusicRestart})
        t->setEnabled(false);
    if (sound)
        sound->shutdown();
    emit programEnded();
}

// ---------------------------------------------------------------------------------------------
// Packs

void Form1::SetResBoard()
{
    basePack = std::make_unique<cResDll>();
    basePack->setDLLName(services_.locations.contentFile("pyxdat1.dll"));
}

void Form1::KillResBoard()
{
    basePack.reset();
}

// ---------------------------------------------------------------------------------------------
// Menus

void Form1::mainmenu_Click(int index)
{
    if (index == 1) {
        helppic->hide();
        if (shown(UserPic))
            return;
        if (puzzleInProgress) {
            if (services_.dialogs->askYesNo("Are you sure you want to exit this puzzle?", "Confirm")) {
                ShowTitleScreen();
                puzzleInProgress = false;
            }
            return;
        }
        ShowTitleScreen();
    } else if (index == 3) {
        if (services_.dialogs->askYesNo("Do you really want to Quit?", "Exit?", Dialogs::Icon::Question))
            close();
    }
}

void Form1::about_Click(int index)
{
    if (index == 0) {
        if (formAbout_ && formAbout_->isVisible()) {
            formAbout_->hide();
        } else {
            if (!formAbout_)
                formAbout_ = new FormAbout(nullptr);
            formAbout_->show();
        }
    } else if (index == 1) {
        DoHelp();
    } else if (index == 2) {
        services_.shell->open(services_.locations.readmePath);
    }
}

void Form1::timermenu_Click(int index)
{
    TimeLbl->setVisible(index == 0);
    timermenu[static_cast<size_t>(index)]->setChecked(true);
    timermenu[static_cast<size_t>(1 - index)]->setChecked(false);
}

void Form1::soundmenu_Click(int index)
{
    sound->soundmenu_Click(index);
    for (int i = 0; i < 2; ++i)
        soundmenu[static_cast<size_t>(i)]->setChecked(sound->soundMenuChecked(i));
}

void Form1::musicmenu_Click(int index)
{
    sound->musicmenu_Click(index);
    for (int i = 0; i < 2; ++i)
        musicmenu[static_cast<size_t>(i)]->setChecked(sound->musicMenuChecked(i));
}

// ---------------------------------------------------------------------------------------------
// Title panel and help

void Form1::ShowTitleScreen()
{
    ShowRandomTip();
    Plaque_start->hide();
    Timer.setTag("");
    UserPic->show();
    map->hide();
    if (sound->musicPiece() == 2) {
        StopMusic();
        PlayMusic(1);
    }
}

void Form1::ShowRandomTip()
{
    for (Picture* t : titletext)
        t->hide();
    int k = RandomBetween(*services_.random, 0, static_cast<int>(titletext.size()) - 1);
    titletext[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(titletext.size()) - 1))]->show();
}

void Form1::DoHelp()
{
    helpClockSeconds = elapsedSeconds;
    helppic->move(0, 0);
    helppic->show();
    helppic->raise();
    Plaque_start->raise();
}

void Form1::ButHelpPlay_Click()
{
    elapsedSeconds = helpClockSeconds;
    if (elapsedSeconds > 1)
        TimeLbl->setText(QString::fromStdString(SecondsToClock(elapsedSeconds)));
    helppic->hide();
}

void Form1::CheckHelp_Click()
{
    PlayClick();
}

void Form1::titletext_Click(int index)
{
    if (index != 1)
        return;
    if (!formTellAFriend_)
        formTellAFriend_ = new FormTellAFriend(*services_.shell, nullptr);
    formTellAFriend_->show();
    PlayClick();
}

void Form1::HoverButton_StatusChanged(int status)
{
    if (status == 1)
        PlayBeep();
}

} // namespace ravel
