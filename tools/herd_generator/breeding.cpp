#include "tools/herd_generator/breeding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "tools/herd_generator/calendar.h"
#include "tools/herd_generator/service_roster.h"

namespace herd_generator {
namespace {

struct CohortPlan {
  int founder_sows = 0;
  int founder_boars = 0;
  std::vector<int> cohort_sizes;  // registered piglets born each year
};

CohortPlan plan_for(int animals) {
  CohortPlan plan;
  plan.founder_sows = std::max(2, animals / 30);
  plan.founder_boars = std::max(1, animals / 150);
  int rest = animals - plan.founder_sows - plan.founder_boars;
  for (int year = 0; year < kCohorts; ++year) {
    plan.cohort_sizes.push_back(rest / kCohorts + (year < rest % kCohorts ? 1 : 0));
  }
  return plan;
}

int first_day_of(int year) { return day_of(Date{1, 1, year}); }

// A sow farrows first at about eleven to thirteen months of age, then every
// five to six months, two to six times in all, and leaves the herd a few weeks
// after her last litter is weaned.
void plan_sow(Animal& sow, RandomSource& random) {
  sow.breeding = true;
  sow.sow_effect = random.between(-8, 8);
  int day = sow.birth + random.between(330, 390);
  int litters = random.between(2, 6);
  for (int i = 0; i < litters; ++i) {
    sow.farrowing_days.push_back(day);
    day += random.between(145, 180);
  }
  sow.culled = sow.farrowing_days.back() + random.between(21, 45);
}

// A boar starts service at eight to ten months and serves one to two and a
// half years; a few boars are far more popular with the breeders than others.
void plan_boar(Animal& boar, RandomSource& random) {
  boar.breeding = true;
  boar.service_start = boar.birth + random.between(240, 300);
  boar.culled = boar.service_start + random.between(300, 900);
  int weight = 1 + random.below(5);
  boar.popularity = weight * weight;
}

struct Litter {
  int day = 0;
  int sow = 0;
  int registered = 0;
};

class HerdBreeder {
 public:
  HerdBreeder(Herd& herd, RandomSource& random, int animals)
      : herd_(herd), random_(random), roster_(herd.animals, animals, kFarms) {}

  void add_founders(const CohortPlan& plan);
  void add_cohort(int year, int size);
  void close_records();

 private:
  std::vector<Litter> litters_of(int year) const;
  int choose_sire(int conception_day, int farm);
  void add_piglet(const Litter& litter, int sire);

  Herd& herd_;
  RandomSource& random_;
  std::vector<int> sows_;
  ServiceRoster roster_;  // the boars, in order of birth
  std::vector<Litter> earlier_litters_;
};

void HerdBreeder::add_founders(const CohortPlan& plan) {
  int founders = plan.founder_sows + plan.founder_boars;
  for (int i = 0; i < founders; ++i) {
    Animal animal;
    animal.founder = true;
    animal.farm = i % kFarms;
    animal.sex = i < plan.founder_sows ? 'F' : 'M';
    animal.birth = first_day_of(kFoundersBorn) + random_.below(365);
    animal.merit = random_.between(-10, 10);
    if (animal.sex == 'F') {
      plan_sow(animal, random_);
      sows_.push_back(static_cast<int>(herd_.animals.size()));
    } else {
      plan_boar(animal, random_);
    }
    herd_.animals.push_back(std::move(animal));
    if (herd_.animals.back().sex == 'M') roster_.add(static_cast<int>(herd_.animals.size()) - 1);
  }
}

std::vector<Litter> HerdBreeder::litters_of(int year) const {
  std::vector<Litter> litters;
  int first = first_day_of(year);
  int last = first_day_of(year + 1);
  for (int sow : sows_) {
    for (int day : herd_.animals[sow].farrowing_days) {
      if (day >= first && day < last) litters.push_back(Litter{day, sow, 0});
    }
  }
  std::sort(litters.begin(), litters.end(),
            [](const Litter& a, const Litter& b) { return a.day != b.day ? a.day < b.day : a.sow < b.sow; });
  return litters;
}

// Most matings use a boar of the sow's own farm; now and then the sire was not
// recorded.
int HerdBreeder::choose_sire(int conception_day, int farm) {
  if (random_.chance(1)) return kUnknown;
  roster_.move_to(conception_day);
  if (roster_.in_service_at(farm) > 0 && random_.chance(70)) return roster_.choose_at(farm, random_);
  if (roster_.in_service() > 0) return roster_.choose_any(random_);
  // A herd too small to keep a boar in service: the youngest male old enough.
  for (int i = static_cast<int>(herd_.animals.size()) - 1; i >= 0; --i) {
    const Animal& animal = herd_.animals[i];
    if (animal.sex == 'M' && animal.birth + 240 <= conception_day) return i;
  }
  return kUnknown;
}

void HerdBreeder::add_piglet(const Litter& litter, int sire) {
  const Animal& dam = herd_.animals[litter.sow];
  Animal piglet;
  piglet.farm = dam.farm;
  piglet.birth = litter.day;
  piglet.dam = litter.sow;
  piglet.sire = sire;
  piglet.sex = random_.chance(80) ? 'F' : 'M';
  int sire_merit = sire == kUnknown ? 0 : herd_.animals[sire].merit;
  piglet.merit = (sire_merit + dam.merit) / 2 + random_.between(-7, 7);
  int index = static_cast<int>(herd_.animals.size());
  if (piglet.sex == 'F' && random_.chance(85)) {
    plan_sow(piglet, random_);
    sows_.push_back(index);
  } else if (piglet.sex == 'M' && random_.chance(50)) {
    plan_boar(piglet, random_);
    herd_.animals.push_back(std::move(piglet));
    roster_.add(index);
    return;
  }
  herd_.animals.push_back(std::move(piglet));
}

// The year's registered piglets come from its litters, one to three from a
// litter. A year without litters (a very small herd) takes them from earlier
// litters.
void HerdBreeder::add_cohort(int year, int size) {
  std::vector<Litter> litters = litters_of(year);
  earlier_litters_.insert(earlier_litters_.end(), litters.begin(), litters.end());
  if (litters.empty()) litters = earlier_litters_;
  if (litters.empty() || size == 0) return;
  for (int i = 0; i < size; ++i) {
    int pick = random_.below(static_cast<int>(litters.size()));
    for (int attempt = 0; attempt < 10 && litters[pick].registered >= 3; ++attempt) {
      pick = random_.below(static_cast<int>(litters.size()));
    }
    ++litters[pick].registered;
  }
  for (const Litter& litter : litters) {
    if (litter.registered == 0) continue;
    int sire = choose_sire(litter.day - kGestationDays, herd_.animals[litter.sow].farm);
    for (int i = 0; i < litter.registered; ++i) add_piglet(litter, sire);
  }
}

// Status at the herd-book's date: sows and boars still in the herd, and the
// young animals not yet culled or kept, are active. A few early records never
// got the sex written down.
void HerdBreeder::close_records() {
  for (Animal& animal : herd_.animals) {
    if (animal.sire != kUnknown) herd_.animals[animal.sire].is_parent = true;
    if (animal.dam != kUnknown) herd_.animals[animal.dam].is_parent = true;
  }
  int early_years_end = first_day_of(kFoundersBorn + 3);
  for (Animal& animal : herd_.animals) {
    if (animal.breeding) {
      animal.active = animal.culled > herd_.today;
    } else {
      animal.active = herd_.today - animal.birth < 300;
      if (!animal.founder && !animal.is_parent && animal.birth < early_years_end && random_.chance(15)) {
        animal.sex = ' ';
      }
    }
  }
}

}  // namespace

Herd breed_herd(const HerdOptions& options, RandomSource& random) {
  Herd herd;
  herd.today = day_of(Date{30, 6, kFoundersBorn + kCohorts + 1});
  CohortPlan plan = plan_for(options.animals);
  HerdBreeder breeder(herd, random, options.animals);
  breeder.add_founders(plan);
  for (int year = 0; year < kCohorts; ++year) {
    breeder.add_cohort(kFoundersBorn + 1 + year, plan.cohort_sizes[year]);
  }
  breeder.close_records();
  return herd;
}

}  // namespace herd_generator
