/*
 * Draws one accessory entry and its colour when the component wakes, then hangs a coloured copy on
 * each person handed to ApplyAttachment. The base class gives everyone the selected entry. The
 * crowd variant gives it only to persons with a PersonTarget component and draws another entry for
 * the rest, and its Start puts the picture at the selected index on the poster. All of this
 * depends on the index stored by Awake.
 */
#include "game/mission/random/random_attachment.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/body/person.hpp"

namespace RandomMission {

namespace {

using Entry = RandomAttachment::TargetAttachment;

// An authored template wins over the path. If Load yields nothing, kept stays empty and the next
// call tries again.
Engine::GameObject* LoadOnce(Engine::Ref<Engine::GameObject>& kept, const std::string& path) {
    if (!kept && !path.empty()) kept = Person::Person::Load(path);
    return kept.get();
}

}  // namespace

Engine::GameObject* Entry::AttachmentPrefab() { return LoadOnce(_attachmentPrefab, _attachmentPrefabPath); }
Engine::GameObject* Entry::WomanAttachment() { return LoadOnce(_womanAttachment, _womanAttachmentPath); }

RandomAttachment::TargetAttachment* RandomAttachment::SelectedAttachment() {
    if (_selectedAttachement < 0 || static_cast<size_t>(_selectedAttachement) >= _targetAttachments.size()) return nullptr;
    return &_targetAttachments[static_cast<size_t>(_selectedAttachement)];
}

void RandomAttachment::Awake() {
    if (_targetAttachments.empty()) return;
    Framework::IRandom& mission = LinkedWaypoint::Random();
    const int count = static_cast<int>(_targetAttachments.size());
    _selectedAttachement = count == 1 ? 0 : mission.Range(0, count);
    TargetAttachment& selected = _targetAttachments[static_cast<size_t>(_selectedAttachement)];
    if (selected.Colors.empty()) {
        Engine::Debug::LogError("RandomAttachment: entry " + std::to_string(_selectedAttachement) + " of " + gameObject()->name() +
                             " has no colours; its accessory keeps the template's colour",
                         this);
        return;
    }
    // Range is called even for a single colour, unlike the entry choice above.
    selected.SelectedColor = selected.Colors[static_cast<size_t>(mission.Range(0, static_cast<int>(selected.Colors.size())))];
}

void RandomAttachment::Dress(Person::Person& person, TargetAttachment& entry, TargetAttachment::Location location) {
    Engine::GameObject* original = entry.TemplateFor(person.IsMan());
    if (!original) return;
    Engine::GameObject* instance = Engine::Instantiate(original);
    const std::vector<Engine::Renderer*> renderers = instance->GetComponentsInChildren<Engine::Renderer>(true);
    if (!renderers.empty()) {
        // One copy of the first renderer's material, so the template and other wearers keep theirs.
        auto material = std::make_shared<Engine::Material>(*renderers.front()->material());
        // The colour comes from the selected entry, not from the one being worn, so a crowd person
        // gets another accessory in the target's colour.
        if (const TargetAttachment* selected = SelectedAttachment(); selected && !selected->Colors.empty())
            material->set_color(selected->SelectedColor.Color);
        // Only the first material slot is replaced; further slots keep the template's materials.
        for (Engine::Renderer* renderer : renderers) {
            if (renderer->materials.empty()) renderer->materials.push_back(material);
            else renderer->materials.front() = material;
        }
    }
    switch (location) {
        case TargetAttachment::Location::Head: person.AttachInstanceToHead(instance); break;
        case TargetAttachment::Location::Body: person.AttachInstanceToBody(instance); break;
        case TargetAttachment::Location::LeftHand: person.AttachInstanceToLeftHand(instance); break;
        case TargetAttachment::Location::RightHand: person.AttachInstanceToRightHand(instance); break;
    }
}

void RandomAttachment::ApplyAttachment(Person::Person* person) {
    TargetAttachment* selected = SelectedAttachment();
    if (!person || !selected) return;
    Dress(*person, *selected, selected->AttachmentLocation);
}

// Lists the other indices first so that one draw is enough: with 4 entries and index 1 selected,
// others is {0, 2, 3} and k = 1 gives entry 2. The draw is not from the mission's generator, so
// the size of the crowd does not shift the mission draws.
RandomAttachment::TargetAttachment* RandomAttachmentOnEveryoneButTarget::NonSelectedAttachment() {
    std::vector<size_t> others;
    for (size_t i = 0; i < _targetAttachments.size(); ++i)
        if (static_cast<int>(i) != _selectedAttachement) others.push_back(i);
    if (others.empty()) return nullptr;
    const int k = Framework::RandomGenerator::Engine().Range(0, static_cast<int>(others.size()));
    return &_targetAttachments[others[static_cast<size_t>(k)]];
}

void RandomAttachmentOnEveryoneButTarget::ApplyAttachment(Person::Person* person) {
    TargetAttachment* selected = SelectedAttachment();
    if (!person || !selected) return;
    TargetAttachment* worn = person->GetComponent<Person::PersonTarget>() ? selected : NonSelectedAttachment();
    // The template is tested here so that its absence is logged; Dress would return silently.
    if (!worn || !worn->TemplateFor(person->IsMan())) {
        Engine::Debug::LogError("RandomAttachmentOnEveryoneButTarget: no accessory for " + person->gameObject()->name() +
                             " (the crowd needs two entries or more, each with both templates)",
                         this);
        return;
    }
    // The location is the selected entry's, so the crowd wears its accessories in the same place
    // as the target, whatever their own entries say.
    Dress(*person, *worn, selected->AttachmentLocation);
}

void RandomAttachmentOnEveryoneButTarget::Start() {
    // Awake must have chosen the index by now. A picture list shorter than the entries, or an
    // empty name, leaves the poster as it is without an error.
    if (_selectedAttachement < 0 || static_cast<size_t>(_selectedAttachement) >= _photoTextures.size()) return;
    const std::string& texture = _photoTextures[static_cast<size_t>(_selectedAttachement)];
    if (texture.empty()) return;
    Engine::Renderer* renderer = _output ? _output->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) {
        Engine::Debug::LogError("RandomAttachmentOnEveryoneButTarget: " + gameObject()->name() + " has no poster renderer to show its picture on",
                         this);
        return;
    }
    renderer->material();
    std::shared_ptr<Engine::Material> material = renderer->materials.front();
    material->set_mainTexture(texture);
    // Offset 0 and scale 1 show the whole picture once, whatever tiling the material had before.
    material->set_mainTextureOffset({0.0f, 0.0f});
    material->set_mainTextureScale({1.0f, 1.0f});
    _photoMaterial = material;
}

}  // namespace RandomMission
