/*
 * Draws a product as a card. `Init` chooses by the product's type, the methods for each type
 * describe a `Face`, and all of them end in `ShowFace`, which stores the product and sets
 * pictures, texts and count. The reveal flips the card and then flies in a temporary copy for each
 * further unit. It relies on the stored product and rarity, so a card must be initialised before
 * it is revealed.
 */
#include "lobby/cards/Card.hpp"

#include <fmt/format.h>

#include "core/localization/EnumExtensions.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "store/screen/StoreScreen.hpp"

namespace velorun {

const ComponentType<Card> CardType;

namespace {

constexpr float FlightSeconds = 0.25F;
// Shorter than a flight, so the next copy takes off about 0.05 s before the last one lands.
constexpr float SecondsBetweenFlights = 0.2F;
constexpr Vec2 FlightStart{-300, -400};
constexpr float FlightStartScale = 2;
constexpr float FlightStartAngle = 15;

// Indexed by the number of the `TicketType`, so the order here must follow the enum.
constexpr std::array TicketPictures{"ui/ticket_daily", "ui/ticket_special", "ui/ticket_multiplayer"};

std::string Times(int count) {
    return "x" + FormatWithCommas(count);
}

}  // namespace

void Card::Init(const Product& product) {
    if (const auto* money = product.As<Currency>()) InitCurrency(money->Type, money->Amount);
    if (const auto* cards = product.As<Blueprint>()) InitCar(cards->CarId, cards->Amount);
    if (const auto* ticket = product.As<Ticket>()) InitTicket(ticket->Type, ticket->Amount);
    if (product.As<Fuel>()) InitFuel();
    if (const auto* part = product.As<ImportPartCard>()) {
        // An epic part belongs to a car and is found by `CarId`; the others are told apart by
        // rarity and spec.
        part->Rarity == Rarity::Epic ? InitEpicImportPart(part->CarId, part->Amount)
                                     : InitImportPart(part->Rarity, part->SpecType, part->Amount);
    }
}

void Card::InitCar(CarId id, int count) {
    InitCar(_garageManager->GetConfig(id), count);
}

void Card::InitCar(const CarConfig& car, int count) {
    ShowFace(Blueprint{car.Id, count},
             {car.Rarity, GetDescription(car.Rarity), car.Name, car.CardIconRef(), car.CardIconType});
}

void Card::InitImportPart(Rarity rarity, SpecType spec, int count) {
    ShowFace(ImportPartCard{rarity, spec, {}, count},
             {rarity, GetDescription(rarity), GetDescription(spec), fmt::format("parts/{}", EnumName(spec))});
}

void Card::InitEpicImportPart(CarId id, int count) {
    const CarConfig& car = _garageManager->GetConfig(id);
    ShowFace(ImportPartCard{Rarity::Epic, {}, id, count}, {Rarity::Epic, GetDescription(Rarity::Epic), car.Name,
                                                           car.GetCarIconRef(CarIconType::Rear), CarIconType::Rear});
}

void Card::InitCurrency(CurrencyType type, int amount) {
    // The empty first field means no rarity, which gives a plain frame and no count badge. The
    // amount goes into the name instead.
    ShowFace(
        Currency{type, amount},
        {{}, GetDescription(type), Times(amount), type == CurrencyType::Coin ? "offers/coins_2" : "offers/tokens_2"});
}

void Card::InitFuel() {
    ShowFace(Fuel(), {{}, GetDescription(ProductType::Fuel), Localized("fuel_card"), "ui/fuel"});
}

void Card::InitTicket(TicketType type, int amount) {
    ShowFace(Ticket{type, amount}, {{}, GetDescription(type), Times(amount), TicketPictures[size_t(type)]});
    // Must follow `ShowFace`, which resets the image to white.
    _image->SetColor(_colorsConfig->GetTicketColor(type));
}

void Card::ShowFace(const Product& product, const Face& face) {
    _product = product;
    _rarity = face.rarity;
    _frame->SetSource(fmt::format("cards/frame_{}", face.rarity ? EnumName(*face.rarity) : "plain"));
    _cardBack->SetSource(fmt::format("cards/back_{}", EnumName(face.rarity.value_or(Rarity::Common))));
    // The stacked backs take the sprite that the line above has just put on the card back, so the
    // order matters.
    for (Picture* back : _countImages->GetAllInChildren<Picture>()) back->SetSprite(_cardBack->GetSprite());
    _titleText->SetText(face.title);
    _nameText->SetText(face.name);

    // The front and the rear of a car are one end of its drawing.
    const bool isWhole = face.framing == CarIconType::Full;
    // Both pictures are set each time, one of them to nothing, because a card that is initialised
    // again may still hold its old one.
    _image->SetSource(isWhole ? face.picture : "");
    _image->SetColor(Color::White);
    _closeUp->SetSource(isWhole ? "" : face.picture);
    // A front view is pinned at its right end and a rear view at its left.
    _closeUp->Ui().SetAnchor({face.framing == CarIconType::Front ? 1.F : 0.F, 0.5F});
    ShowCount(product.Amount());
}

void Card::ShowCount(int count) const {
    _countText->SetText(Times(count));
    _countText->GetNode().Parent()->SetActive(_rarity && count > 1);
    // The back that lies deepest comes first.
    int depth = int(_countImages->ChildCount());
    // The card itself is one unit, so `count - 1` backs show. With 4 backs and a count of 3, the
    // depths 4 and 3 fail the test while 2 and 1 pass, which leaves the two nearest.
    for (Node* back : _countImages->Children()) back->SetActive(_rarity && depth-- < count);
}

void Card::Prepare() {
    _addButton->Clicked.Subscribe(*this, [this] { _lobbyController->OpenScreen<StoreScreen>(); });
}

void Card::SetAddButtonActive(bool active) const {
    const auto* car = _product.As<Blueprint>();
    // A blueprint also needs its car to pass `IsStarToUpgrade`; other products follow `active`
    // alone.
    _addButton->SetActive(active && (!car || _garageManager->IsStarToUpgrade(car->CarId)));
}

void Card::PlayShowAnimations(int count, Action onComplete) {
    // Without a rarity the card only flips, as its amount is already in the name. Otherwise 0
    // stands for the product's whole amount: 5 blueprints give a flip and four flights.
    StartRoutine(*this, Reveal(!_rarity ? 1 : count == 0 ? _product.Amount() : count, std::move(onComplete)));
}

Routine Card::Reveal(int count, Action onComplete) {
    ShowCount(1);
    _cardBack->SetActive(true);
    TweenScale(*_container, {0, 1}, HalfFlipSeconds).SetEase(Ease::InQuad);
    co_await Seconds(HalfFlipSeconds);
    // The card is now 0 wide, so the change from back to front is not seen.
    _cardBack->SetActive(false);
    TweenScale(*_container, {1, 1}, HalfFlipSeconds);
    co_await Seconds(HalfFlipSeconds);
    // Starts at 2, because the flipped card is the first unit.
    for (int unit = 2; unit <= count; ++unit) {
        FlyIn(unit);
        co_await Seconds(SecondsBetweenFlights);
    }
    // Comes 0.2 s after the last flight began, so shortly before that copy lands and the count
    // reaches its final value.
    if (onComplete) onComplete();
}

void Card::FlyIn(int unit) {
    auto& copy = Instantiate<Card>(*_container);
    copy.Init(_product);
    // Must follow `Init`, which shows the product's full amount.
    copy.ShowCount(unit);
    // The stack of backs stays with the card that is being added to, so the copy flies without
    // one.
    copy._countImages->SetActive(false);
    copy.Ui().SetSize(_container->Ui().Size());

    Node& node = copy.GetNode();
    node.Position = FlightStart;
    node.Scale = {FlightStartScale, FlightStartScale};
    node.Rotation = FlightStartAngle;
    TweenMove(node, {}, FlightSeconds);
    TweenScale(node, 1, FlightSeconds);
    // The three tweens last equally long, so the end of this one marks the landing. Only then does
    // the copy go and the count rise, and `unit` is captured by value because flights overlap.
    TweenRotate(node, 0, FlightSeconds).OnComplete(*this, [this, &node, unit] {
        node.Destroy();
        ShowCount(unit);
    });
}

}  // namespace velorun
