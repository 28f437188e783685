/*
 * Makes a rating request on start and ignores the answer.
 */
#include "services/rating/show_rater.hpp"

#include "services/rating/app_rater.hpp"

void ShowRater::Start() { HVFramework::Misc::AppRater::AskForRating(kLevelNumber); }
