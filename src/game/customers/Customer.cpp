/*
 * Plays a customer's visit: walking in, eating, showing the hunger left and walking out. OnCome
 * and OnLeave raise the manager's busy flag and hide the labels while the figure moves; the end of
 * the walk in, or AppearImmediately, clears the flag and shows the labels again. OnLeave ends by
 * destroying the customer's whole node. Tween callbacks hold weak references and check them, since
 * the customer may be gone when they fire. `shownHunger` remembers the last value displayed so
 * that a language change can redraw the same line.
 */
#include "customers/Customer.h"

#include <algorithm>
#include <string>

#include "customers/CustomerManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "localization/LocalInit.h"
#include "localization/Localised.h"
#include "services/GameCalls.h"
#include "ui/DisplaySettings.h"

namespace {

using engine::Vec3;

// The walk in starts low at the right, out of the sea, and ends at the counter.
constexpr Vec3 ComeFrom{7, -5, 0};
constexpr Vec3 ComeVia{1, -0.5f, 0};
// The end of the walk in, and also where AppearImmediately puts both the figure and the rock.
constexpr Vec3 Standing{0, 0, 0};
constexpr Vec3 LeaveVia{-1, -0.3f, 0};
constexpr Vec3 LeaveTo{-3, -5, 0};
constexpr Vec3 LeaveTurn{0, 0, 70};
constexpr float RockDown = -3;
constexpr float BobX = -0.4f;
constexpr Vec3 BobTilt{0, 0, 6};

// The name and the hunger left; each language sets its own spacing around the colon.
template <typename Number>
std::string HungerLine(const std::string& name, Number hunger) {
    // A template so that the starting degree and the changing hunger are each formatted in their
    // own number type.
    return LocalisedFormat("customerhunger", "{}:{}", name, hunger);
}

}  // namespace

std::string Customer::DisplayName() const {
    return LocalInit::Instance ? LocalInit::Instance->Get(customerConfig.name) : std::string{};
}

// The flag belongs to the manager and is shared by all customers; without a manager the call does
// nothing.
void Customer::SetBusy(bool busy) {
    if (CustomerManager::Instance) CustomerManager::Instance->isBusy = busy;
}

void Customer::SetLine(const std::string& line) {
    if (auto* label = textName.Get()) label->SetText(line);
}

void Customer::ShowLabels(bool shown) {
    if (auto* label = textName.Get()) label->GetNode().SetActive(shown);
    // The bar's parent is switched, so frame and fill vanish together; a customer who needs help
    // gets a name but no bar.
    if (auto* bar = progress.Get())
        if (engine::Node* frame = bar->GetNode().Parent()) frame->SetActive(shown && !NeedsHelp());
}

// The end state of OnCome without its movement or sound.
void Customer::AppearImmediately() {
    SetBusy(false);
    ShowLabels(true);
    if (engine::Node* figure = customer.Get()) figure->SetLocalPosition(Standing);
    if (engine::Node* r = rock.Get()) r->SetLocalPosition(Standing);
    RefreshName();
}

void Customer::OnCome() {
    SetBusy(true);
    ShowLabels(false);
    RefreshName();
    GameCalls::Sound(autoCome);
    auto self = RefTo(*this);
    if (engine::Node* figure = customer.Get()) {
        figure->SetLocalPosition(ComeFrom);
        engine::Tweens::Path(*figure, {ComeFrom, ComeVia, Standing}, ComeSeconds, engine::Space::Local)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([self] {
                Customer* c = self.Get();
                if (!c) return;
                c->ShowLabels(true);
                c->SetBusy(false);
            });
    } else {
        // Without a figure no walk will ever complete, so the labels and the busy flag are settled
        // at once.
        ShowLabels(true);
        SetBusy(false);
    }
    if (engine::Node* r = rock.Get()) {
        r->SetLocalPosition({0, RockDown, 0});
        engine::Tweens::MoveY(*r, 0, RockRiseSeconds, engine::Space::Local).SetUpdate(true);
    }
}

void Customer::OnLeave() {
    SetBusy(true);
    ShowLabels(false);
    GameCalls::Sound(autoLeave);
    engine::Node& root = GetNode();
    engine::Node* figure = customer.Get();
    // The end of the walk is what destroys the node, so with no figure to walk it has to happen
    // here.
    if (!figure) {
        engine::World::Get().Destroy(root);
        return;
    }
    engine::Tweens::Kill(figure->Ref());  // an eating bob still under way
    auto rootRef = root.Ref();
    // Starts from wherever the figure stands now, so leaving in the middle of a movement causes no
    // jump.
    engine::Tweens::Path(*figure, {figure->LocalPosition(), LeaveVia, LeaveTo}, LeaveSeconds, engine::Space::Local)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(true)
        .OnComplete([rootRef] {
            if (engine::Node* n = rootRef.Get()) engine::World::Get().Destroy(*n);
        });
    engine::Tweens::Rotate(*figure, LeaveTurn, LeaveSeconds, engine::RotateMode::Fast, engine::Space::Local)
        .SetUpdate(true);
    if (engine::Node* r = rock.Get())
        engine::Tweens::MoveY(*r, RockDown, RockSinkSeconds, engine::Space::Local)
            .SetDelay(RockSinkDelay)
            .SetUpdate(true);
}

void Customer::RefreshName() {
    // No value has been reported yet, so a language change must come back to this line with the
    // full degree.
    shownHunger.reset();
    SetLine(NeedsHelp() ? DisplayName() : HungerLine(DisplayName(), customerConfig.degree));
}

void Customer::RefreshLanguage() {
    // Redraws from the stored hunger, because RefreshName would put the starting degree back on
    // the label.
    if (shownHunger)
        RefreshProgree(*shownHunger);
    else
        RefreshName();
}

void Customer::RefreshProgree(float value) {
    const float degree = static_cast<float>(customerConfig.degree);
    // max() first, so a negative hunger never prints as "-0".
    const float shown = std::min(std::max(value, 0.0f), std::max(degree, 0.0f));
    // Keeps the value as it was passed in; RefreshProgree limits it afresh each time it runs.
    shownHunger = value;
    // A negative zero passes through max() unchanged but equals 0, so this swaps in a plain zero.
    SetLine(NeedsHelp() ? DisplayName() : HungerLine(DisplayName(), shown == 0 ? 0.0f : shown));
    if (auto* bar = progress.Get()) {
        // A degree of zero or less gives an empty bar instead of a division by zero.
        const float share = degree > 0 ? std::clamp(value / degree, 0.0f, 1.0f) : 0.0f;
        // Shrinking happens around the centre, so the bar also moves left by half of what it lost:
        // at a quarter of a 200 wide bar it is 50 wide at x -75, and its left end stays at -100.
        bar->SetSize(engine::Vec2{barSize.x * share, barSize.y});
        // The bar grows from its left end.
        bar->GetNode().SetLocalPosition({-barSize.x * (1 - share) / 2, 0, 0});
    }
}

void Customer::GetFood() {
    engine::Node* figure = customer.Get();
    // Under calmer motion the customer eats without the bob; the sound stays.
    if (!figure || DisplaySettings::Single().CalmMotion()) {
        GameCalls::Sound(autoEat);
        return;
    }
    auto self = RefTo(*this);
    // Leans out and back in two steps of BobSeconds, with the sound at the turning point. The
    // second step returns to x 0 and no tilt, the standing pose. The sequence is tied to the
    // figure, which lets OnLeave kill it.
    engine::Tweens::Sequence(figure->Ref())
        .Append(engine::Tweens::MoveX(*figure, BobX, BobSeconds, engine::Space::Local))
        .Join(engine::Tweens::Rotate(*figure, BobTilt, BobSeconds, engine::RotateMode::Fast, engine::Space::Local))
        .AppendCallback([self] {
            if (Customer* c = self.Get()) GameCalls::Sound(c->autoEat);
        })
        .Append(engine::Tweens::MoveX(*figure, 0, BobSeconds, engine::Space::Local))
        .Join(engine::Tweens::Rotate(*figure, {0, 0, 0}, BobSeconds, engine::RotateMode::Fast, engine::Space::Local))
        .SetUpdate(true);
}
