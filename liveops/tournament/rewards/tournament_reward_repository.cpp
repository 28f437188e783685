#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
