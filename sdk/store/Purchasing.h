// The app store's purchase notification, as the store library hands it to
// its listener: the product bought, with its price and receipt.
#pragma once

#include <string>

namespace strikeline::sdk {

struct ProductDefinition {
  std::string id;
};
struct ProductMetadata {
  double localizedPrice = 0;  // decimal
  std::string isoCurrencyCode;
};
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  std::string receipt;  // JSON text: {"TransactionID": ..., "Payload": JSON text {"json", "signature"}}
};
struct PurchaseEventArgs {
  Product purchasedProduct;
};

enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

}  // namespace strikeline::sdk
