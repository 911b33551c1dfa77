/*
 * Drives the play-time count with a one-second timer held outside the scene tree, created and
 * entered by start() and destroyed by stop().
 */
#include "platform/GlobalSchedule.h"

#include "engine/core/Log.h"
#include "platform/RealNameSystem.h"

std::unique_ptr<GlobalSchedule> GlobalSchedule::m_pSchedule;

void GlobalSchedule::start() {
    // Starting again replaces the running timer, so two never go on ticking together.
    m_pSchedule = std::make_unique<GlobalSchedule>();
    m_pSchedule->onEnter();
}

void GlobalSchedule::stop() {
    engine::log("GlobalSchedule().stop()");
    m_pSchedule.reset();
}

GlobalSchedule::GlobalSchedule() {
    engine::log("GlobalSchedule()");
}

GlobalSchedule::~GlobalSchedule() {
    engine::log("GlobalSchedule().~()");
}

void GlobalSchedule::onEnter() {
    Node::onEnter();
    schedule<&GlobalSchedule::globalUpdate>(1.0F);
}

void GlobalSchedule::globalUpdate() {
    RealNameSystem::RealNameSchedule();
}
