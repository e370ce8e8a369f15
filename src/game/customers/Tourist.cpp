/*
 * Start loads the stored step and shows its pose; later reports reach SetIndex through
 * TouristStep. Only a report equal to the current step moves it, so a repeated or early one
 * changes nothing: at step 2, index 2 stores 3.
 */
#include "customers/Tourist.h"

#include "engine/core/Node.h"
#include "fishing/FishingLogic.h"
#include "platform/DataCenter.h"

void Tourist::Start() {
    nowIndex = DataCenter::GetInt(TouristKey, 1);
    RefreshIndex();
}

void Tourist::RefreshIndex() {
    const engine::NodeRef* parts[] = {&part1, &part2, &part3, &part4};
    for (int i = 0; i < 4; ++i)
        if (engine::Node* pose = parts[i]->Get()) pose->SetActive(nowIndex == i + 1);
}

void Tourist::SetIndex(int index) {
    if (index != nowIndex) return;
    nowIndex = index + 1;
    DataCenter::SetInt(TouristKey, nowIndex);
    DataCenter::PrefsSave();
    RefreshIndex();
}

void TouristStep(int index) {
    if (!FishingLogic::Instance) return;
    if (Tourist* guide = FishingLogic::Instance->tourist.Get()) guide->SetIndex(index);
}
