#pragma once

class CallDispatcher;
class LoginLimiter;
class NotificationHub;
class OutputBudget;

// What every session of the method endpoint shares.
struct SessionServices
{
    CallDispatcher &dispatcher;
    NotificationHub &hub;
    LoginLimiter &limiter;
    OutputBudget &output;
    int frameTimeoutMs;
};
