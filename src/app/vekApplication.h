// The one object that owns the running game: documents, screens and activities, fades,
// dialogs, commands, the links to every screen object of the main document, the players and
// the options. The game's subclass vekOstrel supplies the game's own decisions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gfApi.h"
#include "vekActivityId.h"
#include "vekDelayEvent.h"
#include "vekDialogTable.h"
#include "vekFadeDialogEvent.h"
#include "vekFadeScreenEvent.h"
#include "vekGameContent.h"
#include "vekMusicTheme.h"
#include "vekOptions.h"
#include "vekScreenId.h"
#include "xmlStringTable.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiPoint.h"
#include "xuiTexture.h"

namespace vek {

class vekAllButton;
class vekBlockPuzzleGame;
class vekBlockPuzzleGameBoard;
class vekClock;
class vekEditBox;
class vekEyeSpyArea;
class vekEyeSpyObjects;
class vekEyeSpyPlaylist;
class vekEyeSpySet;
class vekFinalJigSawGame;
class vekFinalPuzzle;
class vekFinalSilhouettePuzzle;
class vekHScoreTable;
class vekHint;
class vekImage;
class vekJigSawGame;
class vekJigSawGamePuzzle;
class vekJigSawGameScrollBox;
class vekLeaveDialog;
class vekLevel;
class vekListBox;
class vekMainMenu;
class vekMap;
class vekMatchThreeGame;
class vekMatchThreeGameBoard;
class vekMatchTwoGame;
class vekMatchTwoGameBoard;
class vekMiniGameDoors;
class vekMissionLevels;
class vekMissions;
class vekPauseButton;
class vekPda;
class vekPlaceGame;
class vekPlaceGameObjects;
class vekPlayerOnList;
class vekPlayerProfile;
class vekScore;
class vekSpotDiffGame;
class vekSpotDiffObjects;
class vekTileGame;
class vekTileGameObjects;
class vekTileRotGame;
class vekTileRotGameObjects;
class vekUnpauseHotSpot;
class vekWinContainer;
class vekWordSearchGame;
class vekWordSearchGameTiles;
class xuiButton;
class xuiContainer;
class xuiControl;
class xuiCursor;
class xuiFont;
class xuiImage;
class xuiMusicPlayer;
class xuiRenderContext;

class vekApplication {
public:
    // The per-frame hooks: the update hook advances timed work, the render hook may draw the
    // picture itself (answering false) or let the frame render (answering true).
    using UpdateHook = void (*)(vekApplication* owner, vekEvent* data, float dt);
    using RenderHook = bool (*)(xuiRenderContext* ctx, vekApplication* owner, vekEvent* data, float dt);

    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr const wchar_t* kSplashDocumentFile = L"splashscreens.xui";
    static constexpr const wchar_t* kMainDocumentFile = L"envs.qde";
    static constexpr const wchar_t* kStringsFile = L"strings.xml";
    static constexpr const wchar_t* kMainStringSection = L"main";
    static constexpr const wchar_t* kMusicListFile = L"music.txt";
    static constexpr const wchar_t* kConfigFile = L"config.txt";
    static constexpr const wchar_t* kScoringFile = L"scoring.txt";

    vekApplication();
    vekApplication(const vekApplication&) = delete;
    vekApplication& operator=(const vekApplication&) = delete;
    virtual ~vekApplication();

    // ---- The operation table (base behaviour; the game overrides some) ----
    virtual void shutdown();
    virtual vekLevel* levelByName(const std::wstring& name);
    virtual void decrementObjectsLeft();
    virtual void onAllObjectsPicked();
    virtual void onMiniGameWon();
    virtual void onSpecialItem1Found(xuiNode* item, bool announce);
    virtual void scoreSpecialItem1(xuiNode* item, int x, int y);
    virtual void onSceneFinished();
    virtual void onMiniGameComplete();
    virtual void onMapPauseChanged(bool paused);
    virtual void reservedHookA() {}
    virtual void reservedHookB(int, int) {}
    virtual void reservedHookC() {}
    virtual void reservedHookD(int) {}
    virtual void reservedHookE() {}
    virtual bool reservedQuery() { return false; }
    virtual void announceSpecialItem2();
    virtual void onCommand(const std::wstring& id);
    virtual void onObjectFound(xuiNode* item);
    virtual void loadLevels(bool restore);
    virtual void unloadLevels();
    virtual void setUpLevel(bool restore);
    virtual void startBonusLevel(int restart);
    virtual void selectBonusLevelScene();
    virtual void showMapHowToPlay();
    virtual void onGameCompleted();
    virtual void startUnlimitedSeekAndFind();
    virtual void continueLevel();
    virtual void onMapFadedIn();
    virtual void revealMapIcons();
    virtual void startFinale(bool crossFade);
    virtual void enterMap();
    virtual void startEyeSpyScene();
    virtual void currentLevelName(std::wstring& out);
    virtual void updateMapCursor();
    virtual void bindDialogs();
    virtual void beforeBindDialogs();
    virtual void showBeginLevelDialog();

    // ---- Start-up and shared helpers (vekApplication.cpp) ----
    // The second start-up phase, once the display and the audio are up: the splash sequence.
    // This and the frame, input, window and save operations below are what the shell calls;
    // they are virtual so that the shell can be tested with a stand-in.
    virtual bool initialize();
    xuiNode* findNodeByIdAndKind(const std::wstring& id, int kind, xuiNode* root) const;
    xuiNode* findNodeByKind(int kind, xuiNode* root) const;
    void findNodesByKind(int kind, xuiNode* root, std::vector<xuiNode*>& out) const;
    // Finds the node and takes it out of its parent (group or container); the caller owns it.
    xuiNode* detachNode(xuiNode* root, int kind);
    // Takes the node out of the child list of its group or container; false when it is in none.
    static bool detachFromParent(xuiNode* node);
    // Moves a node out of its parent to the end of the root document (the title's overlays).
    void lendToRootDocument(xuiNode* node);
    xuiNode* detachNodeById(xuiNode* root, const std::wstring& id);
    // Decimal digits grouped by three with the thousands separator ("," unless "config.txt" says).
    static std::wstring formatNumber(int value);
    static void setNumberSeparator(const std::wstring& separator);
    static std::wstring encodeXmlText(const std::wstring& text);
    static bool isBlankName(const std::wstring& text);
    // The text without its leading and trailing spaces.
    static std::wstring trimSpaces(const std::wstring& text);
    bool isPlayerNameFree(const std::wstring& name) const;
    std::wstring currentLevelName();
    // Shows (update, render, events on) or hides (off) a node and repaints it.
    static void showNode(xuiNode* node, bool show);
    // Clears or sets update and events only: a disabled view stays drawn, frozen.
    static void enableNode(xuiNode* node, bool enable);
    // Shows or hides a node that takes no input (update and render) and repaints it.
    static void showDrawn(xuiNode* node, bool show);
    static void repaint(xuiNode* node);

    // ---- Frame, input and window (vekApplicationFrame.cpp) ----
    virtual void frameTick();
    // One frame with a time step of its own (clamped to 0..0.1 s): the frame without the clock.
    void runFrame(float seconds);
    virtual void routeInput(const xuiEvent& event);
    virtual void activate();
    virtual void deactivate();
    virtual void setFullscreen(bool full);
    void updateCursorByPicking();
    // The shape the node under the point asks for, the arrow when none does.
    void updateCursorAt(int x, int y);
    void updateFinalPuzzleCursor();
    void suspendFloatingPoints(bool suspend, bool hide);
    // Draws the root document's invalid region into the context, each rectangle from black
    // while the root document holds the whole picture; whole first invalidates everything, so
    // that the context's target receives a complete frame.
    void renderScene(xuiRenderContext& ctx, bool whole);
    // False only while a splash picture, which lies outside the root document, is the screen.
    bool rootHoldsPicture() const;

    // ---- Screens, activities and fades (vekApplicationScreens.cpp) ----
    void setScreen(int id, bool crossFade);
    void fadeInScreen(int id, float seconds, bool crossFade, vekCompletion completion = nullptr);
    void fadeOutScreen(int id, float seconds, vekCompletion completion = nullptr);
    void startScreenFade(float start, float end, float milliseconds, xuiNode* view, int kind,
                         bool crossFade, vekCompletion completion);
    void onScreenFadeDone(bool fadedIn);
    int nextSplashScreen() const;
    void setActivity(int id);
    // The view that shows a screen, or that belongs to an activity; null when there is none.
    xuiNode* screenView(int id) const;
    xuiNode* activityView(int id) const;
    static bool crossFadeHook(xuiRenderContext* ctx, vekApplication* owner, vekEvent* data, float dt);
    static bool blackFadeHook(xuiRenderContext* ctx, vekApplication* owner, vekEvent* data, float dt);
    static void delayHook(vekApplication* owner, vekEvent* data, float dt);

    // ---- Dialogs (vekApplicationDialogs.cpp) ----
    vekLeaveDialog* findDialog(const std::wstring& id);
    vekLeaveDialog* dialog(int id) const { return dialogs.get(id); }
    void openDialog(vekLeaveDialog* dialog, int veilKind, float seconds, vekCompletion completion = nullptr);
    void closeDialog(vekLeaveDialog* dialog, float seconds, vekCompletion completion = nullptr);
    void openDialog(int id, int veilKind, float seconds, vekCompletion completion = nullptr) {
        openDialog(dialog(id), veilKind, seconds, completion);
    }
    void closeDialog(int id, float seconds, vekCompletion completion = nullptr) {
        closeDialog(dialog(id), seconds, completion);
    }
    static bool dialogHook(xuiRenderContext* ctx, vekApplication* owner, vekEvent* data, float dt);
    // Whether the dialog is up (its own state is open).
    bool isDialogOpen(int id) const;
    // A node of the dialog's content by id and kind; null without the dialog or its content.
    xuiNode* findInDialog(int id, const std::wstring& nodeId, int kind) const;
    void showFinishUnlimitedDialog();
    void showEndMissionDialog();
    void playEndMissionAnimation();
    void completeFinalPuzzleStage1();
    void showMineMapCompleteDialog();
    void showFinalJigSawHowToPlay();
    void showFinalPuzzleHowToPlay(int stage);
    void showPerfectSearchBonus();
    void showRankUp();
    bool isFinalPuzzleDialogOpen(int n) const;
    // The no-more-moves notice of match three; the view waits only when the dialog exists.
    void showNoMoreMovesDialog();
    // The how-to-play pattern of the mini-games: the first time a player plays a game (the
    // flag clears) its dialog opens and the view waits for its OK; otherwise the view takes
    // input at once. Answers whether it opened.
    bool offerHowToPlay(int dialogId, bool* firstTime, bool playable = true);
    // The OK of a how-to-play dialog: the view takes input again and the clock runs.
    void closeHowToPlay(int dialogId, bool enablesHint = false);
    static constexpr float kHowToPlayOpenSeconds = 0.2f;
    static constexpr float kHowToPlayCloseSeconds = 0.15f;
    void stopTimeWarningSound();
    void revealLevelSummary();

    // ---- In-game event dialogs and the scene's how-to-play (vekApplicationEvents.cpp) ----
    void onTimeOver();
    void onTimeWarning(int stage);
    void showEyeSpyHintTutorial();
    void showFindHiddenSpecialItemsDialog();
    void showHiddenItemFoundDialog();
    void showAllHiddenItemsFoundDialog();
    void showEyeSpyHowToPlay();
    // The first random clicking of a player shows a warning and answers false; afterwards (or
    // without a player) it answers true and the penalty is charged.
    bool showRandomClickingWarning();

    // ---- Commands (vekApplicationCommands.cpp) ----
    bool dispatchInstructionsCommand(const std::wstring& id);
    bool dispatchHelpCommand(const std::wstring& id);
    void dispatchFinaleCommand(const std::wstring& id);
    void leaveGameCommand();
    // The stored volumes go back to the audio, undoing what the sliders did.
    void restoreStoredVolumes();
    // The leave dialog's check box decides whether leaving a game asks again next time.
    void takeImmediateExitChoice();
    bool profileWantsImmediateExit() const;

    // ---- Music (vekApplicationMusic.cpp) ----
    void setMusicTheme(int theme);
    void playMusicTrack(const std::wstring& name);
    void fadeOutMusic();
    void loadMusicList();
    // The audio layer's global stream (music) and sample (effects) volumes, 0..100.
    void setMusicVolume(int volume);
    void setSoundVolume(int volume);

    // ---- Documents (vekApplicationDocuments.cpp) ----
    xuiDocument* loadDocument(const std::wstring& file);
    // A level file with its own string table section; null when it does not load, and then
    // failure, when given, says why in words that follow the file's name.
    xuiDocument* loadDocument(const std::wstring& file, xmlStringTable* strings, std::wstring* failure = nullptr);
    // A splash document that does not load ends the program, naming the file and what is wrong.
    void loadSplashDocument();
    void unloadSplashDocument();
    // A section of a string file into the table. A file that cannot be read raises "string
    // parser error" with the file's name and what is wrong with it; a file it includes that is
    // missing or malformed is told of once.
    static void loadStringSection(xmlStringTable& table, const std::wstring& section, const std::wstring& file);
    void loadGameData();
    // The game data once: while the maker's picture shows, or as soon as the sequence passes it.
    void ensureGameData();
    // Without its main document the game has no screen to go on to: one that does not load
    // ends the program, naming the file and what is wrong with it.
    void loadMainDocument();
    // failure, when given, says why a document that did not load failed.
    void bindMainDocument(const std::wstring& file, std::wstring* failure = nullptr);
    void unloadMainDocument();
    static bool isSplashScreen(int id);
    void loadScoringTable();

    // ---- Options and distribution settings (vekApplicationOptions.cpp) ----
    void readConfig();
    void readConfigText(const std::wstring& text);
    void loadOptions();
    void saveOptions();
    void fillOptionsDialog(int dialogId);
    void applyOptionsDialog(int dialogId);
    // The relaxed-mode option handed to the device panel; the hint's recharge time from the
    // unlimited-hints option.
    void applyRelaxedMode();
    void resetHintRecharge();

    // ---- Interface state (vekApplicationInterface.cpp) ----
    // The device panel's buttons get back the states they had before a pause switched them off.
    void restorePdaButtons();
    void enableActivity(bool enable);
    // The main menu's pictures and buttons for the current profile.
    void refreshMainMenuForProfile();
    void enterMainMenuForProfile();
    void slideDevicePanelDown();
    void enablePdaButtons(bool enable, bool hint, bool map);
    void setMiniGamePdaButtons(bool hintEnabled, bool hintShown, bool skip);
    void enableMatchThreePdaButtons(bool enable);
    void showMiniGameLabels(int activityId, bool bonus);
    void showSpecialItemCounters();
    void refreshObjectsDone();
    void refreshObjectsLeft();
    void refreshMainMenuButtons();
    void refreshMainMenu();
    void resetGameProgress();
    void computeLevelTimeBonus();
    void finishMatchTwoGame();
    bool allSpecialItemsFound() const;
    bool areMiniGameDoorsOpen() const;
    void resumeMatchThree();
    void showMatchThreeHelp(bool show, int step, int x, int y);
    // The match-three help's labels and button, placed from where the document put them.
    std::map<xuiNode*, xuiPoint> matchThreeHelpPlaces;

    // ---- Entering and leaving games (vekApplicationGames.cpp) ----
    static constexpr float kDoorsSeconds = 5.0f;
    // What a mini-game's enter operation gives the common steps.
    struct vekMiniGameEntry {
        int activity = kActivityNone;
        xuiNode* view = nullptr;
        int theme = kThemeMiniGame;
        bool doors = true;
        bool clockPaused = false;  // the game's first-time flag: the how-to-play costs no time
        int panelText = 17;
        bool hintEnabled = false, hintShown = true, skip = true;
        bool bonus = false;
    };
    // The steps every mini-game's entry shares: seed, music, the game's setup, the doors, the
    // device panel, and the pause button and unpause hot spot pointed at the game's view.
    void enterMiniGame(const vekMiniGameEntry& entry, const std::function<void()>& setup);
    // The device panel's part of a mini-game's entry: relaxed mode again, the clock paused or
    // running, the text panel shown and both slide bars down at once.
    void preparePanelForMiniGame(int panelText, bool clockPaused);
    void pointPauseAt(xuiNode* view);
    void pointUnpauseAt(xuiNode* view);
    void enterMainMenu();
    void enterMissionSummary();
    void unloadEyeSpyScene();
    void unloadGame(int activityId);
    // The common end of a level: the loaded document goes, the bound node takes its place again.
    // Nothing happens twice.
    void releaseGameContent(vekGameContent& content);
    void skipPuzzle();
    // The device panel's hint in a mini-game, answered by the game being played.
    void showActivityHint();
    void pauseActivity(bool paused);

    // ---- Place objects, match two, jigsaw and sliding blocks (vekApplicationPlacing.cpp) ----
    // The level files: each replaces its game's empty content (match two moves the tiles into
    // the bound board); the place game's caller unloads the previous level first.
    void loadPlaceGame(const std::wstring& file);
    void loadMatchTwoGame(const std::wstring& file);
    void loadJigSawGame(const std::wstring& file);
    void loadBlockPuzzleGame(const std::wstring& file);
    void unloadPlaceGame();
    void unloadMatchTwoGame();
    void unloadJigSawGame();
    void unloadBlockPuzzleGame();
    void enterPlaceGame();
    void enterMatchTwoGame();
    void enterJigSawGame();
    void enterBlockPuzzleGame();
    // The common entry steps' settings of each of the four games: music, doors, the clock's
    // first-time pause, the panel's text and buttons.
    vekMiniGameEntry placingEntry(int activityId) const;
    // The board bound with the main document, which every match-two level is moved into.
    vekMatchTwoGameBoard* matchTwoBoard() const;
    // The first time a player plays each game its how-to-play dialog opens (the place game's
    // at every start); otherwise the game takes input at once.
    void showPlaceGameHowToPlay();
    void showMatchTwoHowToPlay();
    void showJigSawHowToPlay();
    void showBlockPuzzleHowToPlay();
    // ---- The puzzles: word search, tile rotation, tile swap and spot the difference
    //      (vekApplicationPuzzles.cpp) ----
    void bindPuzzleViews();
    void enterWordSearchGame();
    void enterTileRotGame();
    void enterTileGame();
    // A location of spot the difference needs a chosen level and a player.
    void enterSpotDiffGame();
    // What the entries do once their level is known to be there.
    void beginWordSearchGame();
    void beginSpotDiffRound(int count);
    void unloadWordSearchGame();
    void unloadTileRotGame();
    void unloadTileGame();
    void unloadSpotDiffGame();
    // Each loads a level file into its game's view. A level that cannot be played is reported
    // with the file and the reason; its game then ends as a skipped one would.
    void loadWordSearchGame(const std::wstring& file);
    void loadTileRotGame(const std::wstring& file);
    void loadTileGame(const std::wstring& file);
    // Spot the difference takes the scene the application plays (sceneName).
    void loadSpotDiffGame(const std::wstring& file);
    void showWordSearchHowToPlay();
    void showTileRotGameHowToPlay();
    void showTileGameHowToPlay();
    // Its flag is never cleared: the dialog opens at every visit, and without it play starts.
    void showSpotDiffHowToPlay();
    void startSpotDiffPlay();
    void showSpotDiffDone();
    // The level flow answers these two: the current level's number of differences, and the
    // caption of its location on the map.
    int currentLevelStdObjects() const;
    std::wstring currentLocationCaption() const;
    // Whether this visit of a game has offered its how-to-play already (at most once a visit).
    bool howToPlayOffered = false;
    // ---- Match three (vekApplicationMatchThree.cpp) ----
    void bindMatchThreeViews();
    // A level that cannot be played is reported with the file and the reason and left out, so
    // that entering it ends the level as a skip without the penalty.
    void loadMatchThreeGame(const std::wstring& file);
    // Serves the story and the bonus game (the profile's unlimited mode).
    void enterMatchThreeGame();
    void unloadMatchThreeGame();
    // The device panel's shuffle (with the penalty) and the no-more-moves OK (without).
    void shuffleMatchThree(bool penalty);
    // The second tutorial help's OK: the panel as play needs it, the help hidden, the tutorial on.
    void advanceMatchThreeHelp();
    std::wstring matchThreeLevelFile;  // the level in the view, for reports

    // ---- The finale: final jigsaw, silhouette stage, final room (vekApplicationFinale.cpp) ----
    void bindFinaleViews();
    // Each level file replaces its puzzle's empty content; the two rooms take the children of
    // the level's puzzle into their stage container.
    void loadFinalJigSaw(const std::wstring& file);
    void loadFinalSilhouettePuzzle(const std::wstring& file);
    void loadFinalPuzzle(const std::wstring& file);
    void unloadFinalJigSaw();
    void unloadFinalSilhouettePuzzle();
    void unloadFinalPuzzle();
    void enterFinalJigSaw();
    void enterFinalSilhouettePuzzle();
    void enterFinalPuzzle();
    // The device panel as the finale shows it, for the finale's three activities.
    void prepareFinalePanel(int activityId);
    // The final jigsaw is done: the final room follows its dialog.
    void onFinalJigSawComplete();
    // After time ran out in the finale: the finale again from the final jigsaw.
    void retryFinalPuzzle();
    // The command "finalPuzzleCompleteStage1Btn": from the silhouette stage into the final room.
    void enterFinalRoomAfterStage1();
    // The help page of the final room, by its part; -1 for none.
    int finalPuzzleHelpPage() const;
    xuiButton* finaleMapBackButton = nullptr;

    // ---- Players, saves and high scores (vekApplicationPlayers.cpp) ----
    virtual void savePlayer(bool full);
    // savePlayer's work: false when there is no player or the file could not be written (the
    // previous file then stays whole).
    bool writeSaveFile(bool full);
    // A file of the per-user folder (options, players, saves, high scores).
    std::wstring userFilePath(const std::wstring& name);
    void loadPlayer(const std::wstring& file);
    void loadPlayerList();
    void loadHighScores();
    bool writeHighScores();
    bool writePlayerList();
    void closePlayerNotices();
    void releasePlayer();
    void bindCurrentPlayer();
    void updateRank();
    // The rank for the profile's score plus the running total of the level being played.
    void updateRankWith(int runningTotal);
    void recordHighScore();
    // The next free save number: one above the highest "save<n>.qde" in the folder.
    static int findNextSaveNumber(const std::wstring& folder, int counter);
    void clearPlayerList();
    // Takes the current profile's control out of the mission summary and the map's mini icons
    // back into their panel.
    void releasePlayerViews();
    void foldSceneIntoProfile(vekPlayerProfile& profile, bool unlimited);
    // The spot-the-difference round in progress, stored with the profile.
    void foldMiniGameIntoProfile(vekPlayerProfile& profile, bool unlimited);
    // The activities of the mini-games that keep the level's score and time apart.
    static bool isMiniGameActivity(int id);
    // The number of scene names of the current level, 0 without one.
    int levelSetCount() const;
    // The current profile hangs under the map, which copies its rank labels into it.
    void attachProfileToMap();
    void detachProfileFromMap();

    // ---- Player management (vekApplicationPlayerFlow.cpp) ----
    void createPlayer();
    void selectPlayer();
    void deletePlayer();
    void showNewPlayerDialog(bool fromList);
    void enableSelectPlayerDialog(bool enable);
    void refreshSelectPlayerLabels(bool force);
    void showRestartGameDialog();
    void showRestartUnlimitedDialog(bool bonus);
    // The commands of the player dialogs and the high-score dialog.
    void confirmNewPlayer();
    void askDeletePlayer();
    void confirmSelectPlayer();
    void confirmDeletePlayer();
    void openSelectPlayerDialog();
    void moveListSelection(int action);
    void showHighScores();
    void scrollHighScores(int delta);
    void dismissFirstTimeRestart();

    // ---- Level flow (vekApplicationLevels.cpp) ----
    void startAdventure();
    // Loads a scene document and puts its items and find list in place of the empty ones:
    // the scene's strings, the collectibles' places on the device panel, the checked entries,
    // the item index and the scene name. Problems of the scene's content are reported once.
    void loadEyeSpySceneFile(const std::wstring& name, const std::wstring& file);
    void onEyeSpySetPicked(vekEyeSpySet* set);
    void sweepFoundItems();
    void onSpecialItem2Found(bool announce);
    void onHiddenItemFound(bool announce);
    void scoreSpecialItem2(int x, int y);
    void scoreHiddenItem(int x, int y);
    void announceSpecialItem1();
    // What both special items announce: the first find, all found, the unlimited modes unlocked.
    void announceSpecialItem(bool& firstFind, int foundDialog);
    void creditSpecialItem(int pickedSet, bool announce);
    void countForLevel(int& levelCount) const;
    // Gives a mission dialog (null: nothing) the application link.
    void bindMissionDialog(xuiNode* dialog);
    void onMissionDialogClicked();
    void onMatchThreeFinished();
    void onClueFoundClosed();
    void showLevelSummary();
    void retryLevel();
    void rankAfterMatchTwo() { updateRankIfPlayer(); }
    void rankAfterJigSaw() { updateRankIfPlayer(); }
    void rankAfterMatchThree() { updateRankIfPlayer(); }
    void updateRankIfPlayer();
    void hideSolveButton();
    // The device panel's clock stops taking time.
    void stopClock();
    // The story's open find lists and known scenes are forgotten.
    void forgetStoryScenes();
    void forgetLevelProgress();
    // What the end of the story resets for the next game, the same in every version.
    void resetStoryForNextGame();
    // The common start of the next level after the level summary: clock, counters, level label.
    bool prepareNextLevel();
    // The mission summary's confirmation: the clock for the mission's level, then the map.
    void confirmMissionSummary();
    // The help page of the current activity, over everything and without a transition.
    void showActivityHelp();
    // The level list document goes, and every link into it.
    void releaseLevels();
    // A level document's first level list; null (and reported) when the file gives none.
    vekMissionLevels* loadLevelList(const std::wstring& file);
    // Tells the player about content the game cannot use; the game goes on without it.
    static void reportContentProblem(const std::wstring& text);
    // The file's name on a line, then each problem on a line of its own; nothing without any.
    static void reportTableProblems(const std::wstring& file, const std::vector<std::wstring>& problems);
    xuiDocument* levelsDocument = nullptr;  // owns the level list

    // ---- The unlimited modes and the bonus game (vekApplicationUnlimited.cpp) ----
    // The main menu's mode buttons: seek and find (0) or the bonus game (1), or the question
    // whether to start again when the mode was finished before.
    void openUnlimitedMode(int mode);
    // The restart questions' yes: the mode begins again from its start.
    void restartUnlimitedMode(int mode);
    void finishUnlimitedScene();
    // A bonus level's match three is over: its score kept, then the next level or the end.
    void finishBonusLevel();
    void startNextBonusLevel();
    // The bonus game's next level is declined: back to the main menu, one level further.
    void declineNextBonusLevel();

    // ---- Mini-game launching and level files (vekApplicationLaunch.cpp) ----
    // The loaders a level file can go to; the games' own issues fill loadLevelFile's switch.
    enum vekLevelLoader : int {
        kLoadTileGame,
        kLoadTileRotGame,
        kLoadJigSawGame,
        kLoadWordSearchGame,
        kLoadMatchTwoGame,
        kLoadMatchThreeGame,
        kLoadPlaceGame,
        kLoadBlockPuzzleGame,
        kLoadFinalJigSaw,
        kLoadFinalSilhouettePuzzle,
    };
    struct vekMiniGameLaunch {
        const wchar_t* extension;
        int loader;
        int screen;
    };
    // The row of the file's extension (exact, case-sensitive); null when none matches.
    static const vekMiniGameLaunch* miniGameLaunchFor(const std::wstring& file);
    void loadLevelFile(int loader, const std::wstring& file);
    void launchMiniGame();
    void playLocation(const std::wstring& name);
    // False (and reported) when the scene's document or texts cannot be read.
    bool loadEyeSpyScene(const std::wstring& name);
    void loadSpotDiffLocation(const std::wstring& name);
    void loadPlaceLocation(const std::wstring& name);
    // The common steps of a level loader: the file is parsed with both element sets (and the
    // strings, when given), its content node of the kind, or with the id, taken out and put in
    // the bound node's place. The loaded node, or null when the file gave none. The caller has
    // checked its game view and unloaded the previous level.
    xuiNode* loadGameContent(vekGameContent& content, const std::wstring& file, int kind,
                             xmlStringTable* strings = nullptr);
    xuiNode* loadGameContent(vekGameContent& content, const std::wstring& file,
                             const std::function<xuiNode*(xuiDocument*)>& take, xmlStringTable* strings = nullptr);
    xuiNode* loadGameContentById(vekGameContent& content, const std::wstring& file, const std::wstring& id,
                                 xmlStringTable* strings = nullptr);

    // ---- Fields ----
    std::map<std::wstring, std::wstring> sceneMusic;
    std::wstring programFolder;
    std::wstring mainDocumentFile;
    std::wstring fileVersionText;
    vekOptions options;
    // Distribution settings from "config.txt".
    std::wstring distributorName;
    int nextSaveNumber = 0;
    int screen = kScreenNone;
    int previousScreen = kScreenNone;
    int requestedScreen = kScreenNone;
    int activity = kActivityNone;
    int locationKind = 0;
    int musicTheme = kThemeNone;
    xmlStringTable stringTable;
    bool showVersionText = true;
    bool quitRequested = false;
    bool pausedByDeactivation = false;
    bool transitionRunning = false;
    bool newPlayerPending = false;
    bool objectsDone = false;
    bool labelFormatsKept = false;
    bool rankingsProblemsTold = false;  // "rankings.txt" is read for each player, told of once
    bool newPlayerInSelection = false;
    bool newPlayerForOptions = false;
    bool deactivationDeferred = false;
    bool musicPausedByDeactivation = false;
    bool skipSceneBookkeeping = false;
    int dialogState = 0;
    int finaleSelector = 0;
    std::wstring sceneName;
    float preFadeWait = 0.0f;
    float frameTime = 0.0f;

    vekMissions* missions = nullptr;
    vekMissionLevels* levels = nullptr;
    vekLevel* currentLevel = nullptr;

    // The game views of the main document and the levels loaded into them.
    vekEyeSpyArea* eyeSpyArea = nullptr;
    vekGameContent eyeSpyObjects;   // bound: the scene's item container
    vekGameContent eyeSpyPlaylist;  // bound: the scene's find list
    xuiDocument* sceneDocument = nullptr;  // owns the loaded scene
    vekSpotDiffGame* spotDiffGame = nullptr;
    vekGameContent spotDiffContent;
    vekTileGame* tileGame = nullptr;
    vekGameContent tileGameContent;
    vekTileRotGame* tileRotGame = nullptr;
    vekGameContent tileRotGameContent;
    vekWordSearchGame* wordSearchGame = nullptr;
    vekGameContent wordSearchContent;
    vekMatchTwoGame* matchTwoGame = nullptr;
    vekGameContent matchTwoContent;  // bound: the board, which stays; its children are loaded
    // The bound board's own back, highlight and select textures, which it gets back when a
    // level that gave it its own goes with its document.
    std::array<xuiTexture*, 3> matchTwoBoardTextures{};
    vekMatchThreeGame* matchThreeGame = nullptr;
    vekGameContent matchThreeContent;
    vekBlockPuzzleGame* blockPuzzleGame = nullptr;
    vekGameContent blockPuzzleContent;
    vekPlaceGame* placeGame = nullptr;
    vekGameContent placeGameContent;
    vekJigSawGame* jigSawGame = nullptr;
    vekGameContent jigSawContent;
    vekJigSawGameScrollBox* jigSawScrollBox = nullptr;
    vekFinalJigSawGame* finalJigSawGame = nullptr;
    vekGameContent finalJigSawContent;
    vekJigSawGameScrollBox* finalJigSawScrollBox = nullptr;
    vekFinalSilhouettePuzzle* finalSilhouettePuzzle = nullptr;
    vekGameContent finalSilhouetteContent;  // the children of the loaded puzzle move over
    vekFinalPuzzle* finalPuzzle = nullptr;
    vekGameContent finalPuzzleContent;

    vekMap* map = nullptr;
    xuiFont* debugFont = nullptr;
    xuiMusicPlayer* musicPlayer = nullptr;
    vekMainMenu* mainMenu = nullptr;
    xuiNode* mainMenuOverlay = nullptr;
    vekListBox* listBox = nullptr;
    vekEditBox* editBox = nullptr;
    xuiDocument* mainDocument = nullptr;
    xuiImage* minimizeButton = nullptr;

    // The splash document (never a child of the root document) and its views.
    xuiDocument* splashDocument = nullptr;
    xuiImage* distributorSplash = nullptr;
    xuiImage* publisherSplash = nullptr;
    xuiImage* makerSplash = nullptr;
    xuiImage* titleBackground = nullptr;
    xuiContainer* title = nullptr;
    xuiImage* titleOverlay = nullptr;
    vekImage* fogOverlayLeft = nullptr;
    vekImage* fogOverlayRight = nullptr;

    xuiCursor* cursor = nullptr;  // owned, out of the main document
    vekPda* devicePanel = nullptr;
    vekMiniGameDoors* miniGameDoors = nullptr;
    vekScore* scoreKeeper = nullptr;
    vekPlayerProfile* currentProfile = nullptr;
    xuiNode* currentProfileDocument = nullptr;  // owns the profile: its save document, or itself
    std::vector<vekPlayerOnList*> playerList;   // owned entries
    vekPauseButton* pauseButton = nullptr;
    vekUnpauseHotSpot* unpauseHotSpot = nullptr;
    vekWinContainer* winContainer = nullptr;
    vekWinContainer* winContainer2 = nullptr;
    xuiContainer* missionSummary = nullptr;
    vekHScoreTable* highScoreTable = nullptr;
    vekHint* hintButton = nullptr;
    vekDialogTable dialogs;

    xuiTexture screenCapture;
    xuiDocument rootDocument;
    gfDisplay* display = nullptr;
    xuiTexture* screenTexture = nullptr;
    int width = 800;
    int height = 600;
    UpdateHook updateHook = nullptr;
    RenderHook renderHook = nullptr;
    vekApplication* hookOwner = nullptr;
    vekEvent* updateHookData = nullptr;
    vekEvent* renderHookData = nullptr;
    vekFadeDialogEvent dialogFade;
    vekFadeScreenEvent screenFade;
    vekDelayEvent delay;

    // The activity a game screen selects.
    static int activityOfScreen(int id);

private:
    void setSplashViewPositions();
    void onMapFadedOutForScene();
    void onGameScreenFadeDone(int id);
    void onDeviceDelayDone();
    void playTitleSound();
    void startFogDrift(vekImage* fog, xuiPoint target);
    bool profileWantsFirstTimeRestart() const;
    bool profileInUnlimitedMode() const;
    void leaveMainMenu();
    void storeSpotDiffRound();
    int spotDiffRoundSize();
    void reportLevelProblem(const std::wstring& file, const std::wstring& reason);
    template <typename Game>
    void enterDoorGame(int activityId, Game* game, bool vekPlayerProfile::*firstTime, bool hint);
    void storeSceneBookkeeping();
    // The running game's state that the save file keeps, taken into the profile before it is written.
    void foldGameStateIntoProfile(bool full);
    std::vector<std::wstring> pickedRecords(bool unlimited) const;
    void restorePickedRecords(bool unlimited, const std::vector<std::wstring>& records);
    void loadPlayerEntries(xuiDocument* document, std::wstring& defaultFile);
    void rebuildPlayerList(std::wstring& defaultFile);
    void addPlayerEntry(vekPlayerOnList* entry);
    void setFinaleClockLimit(float seconds);
    void enterGame(int id);
    void bindGameViews();
    void bindMap();
    void bindDevicePanel();
    void bindWidgets();
    void bindMiniGameFrame();
    void bindCommandTargets();
    void clearMainDocumentLinks();
    void renderVersionText(xuiRenderContext& ctx);
    void bindPlacingViews();
    // The common loader, and a report when the file cannot be read at all.
    void loadLevelContent(vekGameContent& content, const std::wstring& file,
                          const std::function<xuiNode*(xuiDocument*)>& take);
    bool isFirstTime(bool vekPlayerProfile::*flag) const;
    bool pickCursorAt(xuiNode* root, int x, int y, bool direct);
    void leaveActivity(int oldActivity, int newActivity);
    void enterActivity(int oldActivity, int newActivity);
    void unloadGamesExcept(int activityId);
    void onTitleBackgroundFadedIn();
    void onTitleFadedIn();
    void onTitleFadedOut();
    void onMainMenuFadedIn();
    void onMapScreenFadedIn();
    void startDialogTransition(vekLeaveDialog* dialog, float start, float end, int fadeKind,
                               float seconds, vekCompletion completion);
    void finishDialogTransition();
    void finishScreenFade();

    uint32_t previousTicks = 0;
    bool ticking = false;
    bool gameDataLoaded = false;
};

}  // namespace vek
