#pragma once

namespace przelewy {

/// A visitor for `std::visit`, made of one lambda for each alternative.
template <class... Lambdy>
struct Przeciazenia : Lambdy... {
    using Lambdy::operator()...;
};

template <class... Lambdy>
Przeciazenia(Lambdy...) -> Przeciazenia<Lambdy...>;

} // namespace przelewy
