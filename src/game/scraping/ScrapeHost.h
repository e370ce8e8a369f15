#pragma once
// What the removable pieces (scales, spines, barnacles) ask of the screen that shows them: the
// scraping screen for scales and spines, the barnacle screen for barnacles. Each screen
// registers itself in its slot while it exists; a piece whose host is missing does nothing.
//
// The three sounds share one shape on both screens: each is silent while the game clock is
// below its cooldown field, and otherwise plays and moves the field to clock + its gap.
namespace engine {
class Node;
}
class KnifeMove;

class ScrapeHost {
public:
    /// Cooldown clocks (game-clock seconds) of PopOff, Crack and scrape_1.
    float soundDelay1 = 0.01f;
    float soundDelay2 = 0.1f;
    float soundDelay3 = 0.3f;

    /// Gaps after each sound.
    static constexpr float ScrapeGap = 0.01f;
    static constexpr float CrackGap = 0.1f;
    static constexpr float NeedUpgradeGap = 0.3f;

    /// The screens now open, or nullptr. Set by the screens themselves.
    static inline ScrapeHost* scrapeScreen = nullptr;
    static inline ScrapeHost* barnacleScreen = nullptr;

    virtual ~ScrapeHost();

    /// The screen's current knife, or nullptr.
    virtual KnifeMove* Knife() const = 0;
    /// While set, scales and spines ignore hits (the barnacle screen never sets it).
    virtual bool IsWaiting() const { return false; }
    /// Marks the current model as worked on (the scraping screen's `actioned`).
    virtual void SetActioned() {}
    /// One removed piece: its share of the model's value.
    virtual void IncrementTotalValue() = 0;
    /// Told once per model how many pieces share its value.
    virtual void SetPieceCount(int count) = 0;
    /// The durability every piece of the current model starts with.
    virtual int PieceDurability() const = 0;
    /// Where the models (and the break effects) live, or nullptr.
    virtual engine::Node* ModelParent() const = 0;

    /// "PopOff": a piece came off.
    void PlaySoundScrape();
    /// "Crack": a piece broke.
    void PlaySoundCrack();
    /// "scrape_1": the piece is harder than the knife.
    void PlaySoundNeedUpgrade();

protected:
    /// Takes the slot `slot` for this screen; Leave gives it back if still held.
    void Enter(ScrapeHost*& slot) { slot = this; }
    void Leave(ScrapeHost*& slot) {
        if (slot == this) slot = nullptr;
    }
};
