#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "ui/hud/counter_roll.h"

namespace gleanwick {

class Animator;
class Text;

/// A balance on the HUD. It rolls to new values, hops when something is bought and shakes when that is refused.
class BalanceCounter : public BrinBehaviour {
public:
    void CanBuy();
    void CantBuy();
    void UpdateText();

    void AfterGameStart(BrinSaveGame& save) override;

protected:
    explicit BalanceCounter(const char* iconName) : icon(iconName) {}

    virtual int Balance() const = 0;

    void OnAttach() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowBalanceAtOnce();

    const char* icon;
    CounterRoll roll;
    Handle<Text> text;
    Handle<Animator> animator;
};

class MoneyInfo : public BalanceCounter {
public:
    MoneyInfo() : BalanceCounter("ui/coin") {}
    void GameStart(BrinSaveGame& save) override;

private:
    int Balance() const override;
};

class CommunityPointsInfo : public BalanceCounter {
public:
    CommunityPointsInfo() : BalanceCounter("ui/heart") {}
    void GameStart(BrinSaveGame& save) override;

private:
    int Balance() const override;
};

} // namespace gleanwick
