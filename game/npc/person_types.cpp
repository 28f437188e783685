#include "game/npc/person_types.hpp"

#include "engine/core/type_builder.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/body/person_model.hpp"
#include "game/npc/body/wanted_person.hpp"
#include "game/npc/person_target.hpp"

void RegisterPersonTypes() {
    Engine::RegisterType<Person::Person>("Person.Person");
    Engine::RegisterType<Person::PersonModel>("Person.PersonModel");
    Engine::RegisterType<Wanted::WantedPerson>("Wanted.WantedPerson");
    Engine::RegisterType<Person::PersonTarget>("Person.PersonTarget");
}
