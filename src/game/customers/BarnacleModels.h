#pragma once
// The barnacle screen's model of every customer who asks for help, at
// "prefab/barnacle/barnacle_{id}": the customer's picture drawn large and centred on its body,
// under a tile map of barnacles (kind Barnacle) laid over the figure's silhouette, each tilted
// at random. A customer owing more carries more, smaller barnacles. The camera size frames the
// body beside the screen's panel and slider.
#include <vector>

#include "tables/ICustomerConfig.h"

/// Barnacles across the body: 6 for the smallest `degree`, up to 12.
int BarnaclesAcross(int degree);
/// Registers a model for every customer of type 2; pictures are read at the first copy.
void RegisterBarnacleModels(const std::vector<ICustomerConfig>& customers);
