#pragma once

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/signature.hpp"

// The operations that a port brings with it, by kind. The context keeps the connections, and the
// servant hands on to it the operations that both of them have.

namespace DRAVIK::Servant {

namespace Provides {

inline const Signature PROVIDE{.result = "${type}_ptr", .name = "provide_${port}"};

}  // namespace Provides

namespace Uses {

using namespace GeneratedText;

inline const Signature GET_CONNECTION{.result = "${type}_ptr", .name = "get_connection_${port}"};

inline const Signature CONNECT{
    .name = "connect_${port}",
    .parameters = {"${type}_ptr _vesk_c"},
    .raises = {ALREADY_CONNECTED_EXCEPTION, INVALID_CONNECTION_EXCEPTION}};

inline const Signature DISCONNECT{
    .result = "${type}_ptr", .name = "disconnect_${port}", .raises = {NO_CONNECTION_EXCEPTION}};

}  // namespace Uses

namespace Emits {

using namespace GeneratedText;

inline const Signature PUSH{.name = "push_${port}", .parameters = {"${type} *_vesk_ev"}};

inline const Signature CONNECT{.name = "connect_${port}",
                               .parameters = {"${type}Consumer_ptr _vesk_c"},
                               .raises = {ALREADY_CONNECTED_EXCEPTION}};

inline const Signature DISCONNECT{.result = "${type}Consumer_ptr",
                                  .name = "disconnect_${port}",
                                  .raises = {NO_CONNECTION_EXCEPTION}};

}  // namespace Emits

namespace Publishes {

using namespace GeneratedText;

using Emits::PUSH;

inline const Signature SUBSCRIBE{.result = "::Components::Cookie *",
                                 .name = "subscribe_${port}",
                                 .parameters = {"${type}Consumer_ptr _vesk_c"},
                                 .raises = {EXCEEDED_CONNECTION_LIMIT_EXCEPTION}};

inline const Signature UNSUBSCRIBE{.result = "${type}Consumer_ptr",
                                   .name = "unsubscribe_${port}",
                                   .parameters = {"::Components::Cookie *_vesk_ck"},
                                   .raises = {INVALID_CONNECTION_EXCEPTION}};

}  // namespace Publishes

namespace Consumes {

using namespace GeneratedText;

inline const Signature GET_CONSUMER{.result = "${type}Consumer_ptr",
                                    .name = "get_consumer_${port}"};

// These two are of the consumer's own servant.
inline const Signature PUSH{.name = "push_${type_name}", .parameters = {"${type} *_vesk_evt"}};

inline const Signature PUSH_EVENT{.name = "push_event",
                                  .parameters = {"::Components::EventBase *_vesk_ev"},
                                  .raises = {BAD_EVENT_TYPE_EXCEPTION}};

}  // namespace Consumes

}  // namespace DRAVIK::Servant
