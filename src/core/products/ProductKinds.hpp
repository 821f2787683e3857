#pragma once

namespace velorun {

// These numbers are stored in saves and used in the server's files: only ever append.

enum class ProductType { Currency, Blueprint, ImportPart, Pack, Fuel, Ticket };
enum class CurrencyType { Coin, Token };
enum class TicketType { Daily, Special, Multiplayer };
enum class PackId { Standard, Gold, Platinum, Diamond, Ads, VoitureNoire, ImportParts };

}  // namespace velorun
