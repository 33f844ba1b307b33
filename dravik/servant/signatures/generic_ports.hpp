#pragma once

#include <string>

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/signature.hpp"

// The operations by which a client that does not know a component's type reaches its ports.

namespace DRAVIK::Servant::GenericPorts {

using namespace GeneratedText;

// The two operations that describe the ports of one kind.
struct Descriptions {
  Descriptions(const std::string& result, const std::string& ports)
      : get_all{.result = result, .name = "get_all_" + ports},
        get_named{.result = result,
                  .name = "get_named_" + ports,
                  .parameters = {"const " + std::string(NAME_LIST_PARAMETER)},
                  .raises = {INVALID_NAME_EXCEPTION}} {}

  Signature get_all;
  Signature get_named;
};

inline const Descriptions FACETS("::Components::FacetDescriptions *", "facets");
inline const Descriptions RECEPTACLES("::Components::ReceptacleDescriptions *", "receptacles");
inline const Descriptions CONSUMERS("::Components::ConsumerDescriptions *", "consumers");
inline const Descriptions EMITTERS("::Components::EmitterDescriptions *", "emitters");
inline const Descriptions PUBLISHERS("::Components::PublisherDescriptions *", "publishers");

// Components::Navigation

inline const Signature PROVIDE_FACET{.result = "::CORBA::Object_ptr",
                                     .name = "provide_facet",
                                     .parameters = {"const char *_vesk_name"},
                                     .raises = {INVALID_NAME_EXCEPTION}};

inline const Signature SAME_COMPONENT{.result = "::CORBA::Boolean",
                                      .name = "same_component",
                                      .parameters = {"::CORBA::Object_ptr _vesk_object_ref"}};

// Components::Receptacles

inline const Signature CONNECT{
    .result = "::Components::Cookie *",
    .name = "connect",
    .parameters = {"const char *_vesk_name", "::CORBA::Object_ptr _vesk_connection"},
    .raises = {INVALID_NAME_EXCEPTION, INVALID_CONNECTION_EXCEPTION, ALREADY_CONNECTED_EXCEPTION,
               EXCEEDED_CONNECTION_LIMIT_EXCEPTION}};

inline const Signature DISCONNECT{
    .result = "::CORBA::Object_ptr",
    .name = "disconnect",
    .parameters = {"const char *_vesk_name", "::Components::Cookie *_vesk_ck"},
    .raises = {INVALID_NAME_EXCEPTION, INVALID_CONNECTION_EXCEPTION, COOKIE_REQUIRED_EXCEPTION,
               NO_CONNECTION_EXCEPTION}};

inline const Signature GET_CONNECTIONS{.result = "::Components::ConnectionDescriptions *",
                                       .name = "get_connections",
                                       .parameters = {"const char *_vesk_name"},
                                       .raises = {INVALID_NAME_EXCEPTION}};

// Components::Events

inline const Signature GET_CONSUMER{.result = "::Components::EventConsumerBase_ptr",
                                    .name = "get_consumer",
                                    .parameters = {"const char *_vesk_sink_name"},
                                    .raises = {INVALID_NAME_EXCEPTION}};

inline const Signature SUBSCRIBE{
    .result = "::Components::Cookie *",
    .name = "subscribe",
    .parameters = {"const char *_vesk_publisher_name",
                   "::Components::EventConsumerBase_ptr _vesk_subscriber"},
    .raises = {INVALID_NAME_EXCEPTION, INVALID_CONNECTION_EXCEPTION,
               EXCEEDED_CONNECTION_LIMIT_EXCEPTION}};

inline const Signature UNSUBSCRIBE{
    .result = "::Components::EventConsumerBase_ptr",
    .name = "unsubscribe",
    .parameters = {"const char *_vesk_publisher_name", "::Components::Cookie *_vesk_ck"},
    .raises = {INVALID_NAME_EXCEPTION, INVALID_CONNECTION_EXCEPTION}};

inline const Signature CONNECT_CONSUMER{
    .name = "connect_consumer",
    .parameters = {"const char *_vesk_emitter_name",
                   "::Components::EventConsumerBase_ptr _vesk_consumer"},
    .raises = {INVALID_NAME_EXCEPTION, ALREADY_CONNECTED_EXCEPTION, INVALID_CONNECTION_EXCEPTION}};

inline const Signature DISCONNECT_CONSUMER{
    .result = "::Components::EventConsumerBase_ptr",
    .name = "disconnect_consumer",
    .parameters = {"const char *_vesk_source_name"},
    .raises = {INVALID_NAME_EXCEPTION, NO_CONNECTION_EXCEPTION}};

}  // namespace DRAVIK::Servant::GenericPorts
