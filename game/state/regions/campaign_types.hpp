#pragma once
// Registers the campaign's asset kinds with the engine's type registry: the level kinds with their
// variants, sceneries and regions.
void RegisterCampaignTypes();
