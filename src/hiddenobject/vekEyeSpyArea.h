// The playing field of a hidden-object scene: holds the scene picture and its items, turns a
// left click into a find, a collectible or a miss, plays the feedback animations, keeps the
// records of what was picked so that a saved game resumes, and ends the scene with the
// application.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "xuiContainer.h"
#include "xuiPoint.h"

namespace vek {

// Forward declarations are enough here because the header handles these types only through
// pointers; a source file that calls their members must include the full headers.
class vekApplication;
class vekClock;
class vekEyeSpyAnimation;
class vekEyeSpyImage;
class vekEyeSpyPlaylist;
class vekEyeSpySet;
class vekHint;
class vekImage;
class vekInteractiveStartItem;
class vekPda;
class vekPlayerProfile;
class vekScore;
class xuiFont;
class xuiSFX;

// Found items do not stay in their own container: vekEyeSpyImage::liftInto makes them direct
// children of this area and stores their place in its space, so the area must outlive a move that
// is still queued.
class vekEyeSpyArea : public xuiContainer {
public:
    // The values have a gap, as no state is named for 2, so compare against the names and do not
    // step through them by adding one.
    enum State { kIdle = 0, kStarted = 1, kAppearing = 3, kPlaying = 4 };
    // The values double as indices into the sounds array, which kSoundCount sizes, so a new sound
    // goes before the count and the numbering stays without gaps.
    enum Sound { kFoundSound = 0, kNotFoundSound = 1, kPickupSound = 2, kClueSound = 3, kFillSound = 4, kSoundCount = 5 };
    // Indexes the templates array in the same way; kAnimationCount must stay last, since it gives
    // the array its length.
    enum Animation { kHintAnimation = 0, kSuccessAnimation, kMiniSuccessAnimation, kWrongAnimation, kPanelAnimation, kAnimationCount };
    static constexpr float kHintTutorialSeconds = 30.0f;
    // Time for one frame, not for the whole animation: ten frames at 0.1075 seconds last 1.075
    // seconds.
    static constexpr float kHintFrameSeconds = 0.1075f;
    static constexpr float kFeedbackFrameSeconds = 0.0675f;

    vekEyeSpyArea();
    ~vekEyeSpyArea() override;

    bool isA(int kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent* ev) override;

    void setSceneName(const std::wstring& name, bool unlimited);
    // Hands out a reference to the member, so a caller that needs the old name after setSceneName
    // must copy it first.
    const std::wstring& getSceneName() const { return sceneName; }
    // Raises ArgumentException for an id that two items share.
    void indexObjectIds();
    vekEyeSpySet* entryOfItem(const std::wstring& id) const;
    void findAnimationTemplates();
    vekEyeSpyAnimation* getTemplate(int which) const;
    void reset();
    void beginScene(bool unlimited, bool nameMatches);
    void restorePicks(bool unlimited);
    void recordPick(int slot, const std::wstring& itemId, bool unlimited);
    void clearPickedRecords(bool unlimited);
    // Returns a reference, not a snapshot: copy the records before any call that may change them,
    // such as clearPickedRecords or setPickedRecords.
    const std::vector<std::wstring>& pickedRecords(bool unlimited) const;
    void setPickedRecords(bool unlimited, const std::vector<std::wstring>& records);
    std::vector<std::wstring> collectOpenSets() const;
    void showHint();
    void setFrozen(bool frozen);

    bool listedSetsComplete() const;
    bool anyListedSetComplete() const;
    int countCompletedListedSets() const;
    int countOpenListSlots() const;
    void clearListSlots();
    void assignReplacementSet(vekEyeSpySet* finished);

    // Feedback, at rectangles and points of the screen.
    void playSuccess(const xuiRect& screen);
    void playMiniSuccess(const xuiRect& screen);
    void playWrong(int x, int y);
    void playPanel(int x, int y);
    void playHint(const xuiRect& screen);
    void onInteractiveItemUsed(vekInteractiveStartItem* startItem);
    void playSound(int index);
    // Counts the pointers in the list, so an animation that has ended still counts until it is
    // taken out.
    int runningAnimations() const { return static_cast<int>(animations.size()); }

    // The strike line of a slot of the find list.
    vekImage* strikeLine(int slot);

    // This setter and the other inline pointer setters only store the address; they neither copy
    // the object nor release the one set before.
    void setApplication(vekApplication* app) { application = app; }
    vekApplication* getApplication() const { return application; }
    void setFindList(vekEyeSpyPlaylist* list) { findList = list; }
    vekEyeSpyPlaylist* getFindList() const { return findList; }
    void setHintButton(vekHint* button) { hintButton = button; }
    vekHint* getHintButton() const { return hintButton; }
    void setClock(vekClock* value) { clock = value; }
    vekClock* getClock() const { return clock; }
    void setPanel(vekPda* value) { panel = value; }
    vekPda* getPanel() const { return panel; }
    void setProfile(vekPlayerProfile* value) { profile = value; }
    vekPlayerProfile* getProfile() const { return profile; }
    void setScoreKeeper(vekScore* keeper) { scoreKeeper = keeper; }
    vekScore* getScoreKeeper() const { return scoreKeeper; }
    void setSound(int index, xuiSFX* sound);
    void setFont(int index, xuiFont* font);
    // Index 0 gives font1 and 1 gives font2; any other index gives null, so callers must be ready
    // for that.
    xuiFont* getFont(int index) const { return index == 0 ? font1 : (index == 1 ? font2 : nullptr); }
    // Only presses inside it, in the area's own space, are handled.
    void setClickRect(const xuiRect& r) { clickRect = r; }
    const xuiRect& getClickRect() const { return clickRect; }
    int getState() const { return state; }
    // Stores any int without checking it against State or acting on the change; work that belongs
    // to a transition has to be done by the caller.
    void setState(int value) { state = value; }
    bool isEndPending() const { return endPending; }
    void setEndPending(bool value) { endPending = value; }
    bool isHintUsed() const { return hintUsed; }
    bool wasClicked() const { return clicked; }
    float getHintTutorialTimer() const { return hintTutorialTimer; }
    int getFindCounter() const { return findCounter; }

private:
    bool unlimitedProfile() const;
    // Has two results, the return value and the flag behind handled, so a caller has to look at
    // both.
    bool pickListed(int slot, vekEyeSpySet* entry, xuiPoint screen, const xuiEvent& ev, bool* handled);
    void takeItem(int slot, vekEyeSpySet* entry, vekEyeSpyImage* item, xuiPoint screen);
    bool offerToCollectibles(xuiPoint screen, const xuiEvent& ev);
    vekEyeSpyAnimation* spawnAnimation(int which, xuiPoint screenTopLeft);
    xuiPoint centredOn(int which, const xuiRect& screen) const;
    void removeFinishedAnimations();
    void prepareFreshScene();
    // The map is keyed by number and is walked in ascending order.
    void dropStaleEntries(const std::map<size_t, vekEyeSpySet*>& stale, bool unlimited);
    void showSecondStep(vekEyeSpySet* entry);

    vekApplication* application = nullptr;
    vekEyeSpyPlaylist* findList = nullptr;
    vekHint* hintButton = nullptr;
    vekClock* clock = nullptr;
    vekPda* panel = nullptr;
    // The empty braces set every slot to null, so a template that has not been found reads as null
    // and not as a stray address.
    std::array<vekEyeSpyAnimation*, kAnimationCount> templates{};
    vekPlayerProfile* profile = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds{};
    vekScore* scoreKeeper = nullptr;
    xuiFont* font1 = nullptr;
    xuiFont* font2 = nullptr;
    bool hintUsed = false;
    bool clicked = false;
    bool endPending = false;
    // Starts at the full 30 seconds, so a new area has the whole waiting time ahead of it.
    float hintTutorialTimer = kHintTutorialSeconds;
    int findCounter = 0;
    // Picks are held in two separate lists, so progress in one mode does not overwrite that of the
    // other.
    std::vector<std::wstring> pickedLevels;
    std::vector<std::wstring> pickedUnlimited;
    // Holds plain pointers: erasing an element or clearing the vector does not delete the
    // animation itself.
    std::vector<vekEyeSpyAnimation*> animations;
    // Maps an item id to its set. The map holds one set per id, which is why shared ids are
    // refused, and its plain pointers go stale once a set is destroyed.
    std::map<std::wstring, vekEyeSpySet*> itemIndex;
    std::wstring sceneName;
    xuiRect clickRect;
    int state = kIdle;
};

}  // namespace vek
