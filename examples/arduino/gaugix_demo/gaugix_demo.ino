// gaugix_demo: an Arduino board that talks to Gaugix over its USB serial port.
//
// What it does (the channels match the bundled demo panel, examples/demo.gaux):
//   #10  sends the raw reading of analog pin A0 (0..1023), four times a second
//   #11  sends the same reading in volts (two decimals)
//   #13  sends a status text ("LED an" / "LED aus")
//   #22  receives: 0 switches the built-in LED off, any other number switches it on
//   #23  sends the LED state back (1 or 0), so a lamp on the panel shows what really happened
//   #24  receives a text and sends it back on #25
//   #0   one line for Gaugix's console at start-up
//
// In Gaugix: add a serial port on the interface page ("Schnittstelle"): the board's device
// (often /dev/ttyACM0 or /dev/ttyUSB0), 115200 baud, 8 data bits, no parity, 1 stop bit. Put a
// numeric display with the source #10 on a sheet, a switch bar or button with the output #22,
// connect, and move the switch. docs/protocol.md explains the command format.
//
// Fits an Uno: fixed buffers, no String objects, texts kept in flash with F().

// ---- Settings ---------------------------------------------------------------------------

const long BAUD_RATE = 115200;       // Gaugix's default for a new serial port
const uint8_t SENSOR_PIN = A0;
const uint8_t LED_PIN = LED_BUILTIN;

const unsigned long SENSOR_PERIOD_MS = 250;  // how often the reading goes out
const unsigned long STATE_PERIOD_MS = 2000;  // how often LED state and status are repeated

const uint16_t CH_RAW = 10;
const uint16_t CH_VOLTS = 11;
const uint16_t CH_STATUS = 13;
const uint16_t CH_LED_COMMAND = 22;
const uint16_t CH_LED_STATE = 23;
const uint16_t CH_TEXT_IN = 24;
const uint16_t CH_TEXT_OUT = 25;

// The longest command this board keeps, "#" and ";" included. Gaugix may send up to 255 bytes
// (long texts); anything longer than this buffer is skipped whole, never cut.
const uint8_t MAX_COMMAND = 64;

// ---- Sending ----------------------------------------------------------------------------
// A command is "#" + channel + "F" or "S" + value + ";". No line ending is needed; Gaugix
// ignores everything between commands.

void sendHead(uint16_t channel, char type) {
  Serial.print('#');
  Serial.print(channel);
  Serial.print(type);
}

void sendNumber(uint16_t channel, long value) {
  sendHead(channel, 'F');
  Serial.print(value);
  Serial.print(';');
}

// Serial.print prints "nan", "inf" or "ovf" (beyond about 4e9) for floats it cannot show, and
// Gaugix refuses those: such a value is not sent at all. (A nan fails both comparisons.)
void sendNumber(uint16_t channel, float value, uint8_t decimals) {
  if (!(value >= -4.0e9f && value <= 4.0e9f)) return;
  sendHead(channel, 'F');
  Serial.print(value, decimals);
  Serial.print(';');
}

// A text must not contain ";" (it would end the command) or "#" (it would start a new one),
// and control characters are dropped by Gaugix anyway: they are replaced by blanks here.
bool isTextSafe(char c) {
  return c != ';' && c != '#' && (uint8_t)c >= 32;
}

void sendText(uint16_t channel, const char* text) {
  sendHead(channel, 'S');
  for (; *text != '\0'; ++text) Serial.print(isTextSafe(*text) ? *text : ' ');
  Serial.print(';');
}

// The same for a text kept in flash: sendText(CH_STATUS, F("Bereit")).
void sendText(uint16_t channel, const __FlashStringHelper* text) {
  sendHead(channel, 'S');
  const char* p = reinterpret_cast<const char*>(text);
  for (char c = pgm_read_byte(p); c != '\0'; c = pgm_read_byte(++p)) {
    Serial.print(isTextSafe(c) ? c : ' ');
  }
  Serial.print(';');
}

// ---- Receiving --------------------------------------------------------------------------
// Bytes are fed in one at a time, as they arrive: a command may come in any number of pieces.
// Everything outside "#" .. ";" is ignored, a "#" always starts a new command (a broken one
// before it is dropped), and a command too long for the buffer is skipped up to its ";".

char rxCommand[MAX_COMMAND + 1];  // the command being collected, without "#" and ";"
uint8_t rxLength = 0;
bool rxCollecting = false;  // inside a command
bool rxTooLong = false;     // the current command did not fit: skip it

void onNumber(uint16_t channel, float value);
void onText(uint16_t channel, const char* text);

// Reads a number as Gaugix writes it: optional sign, digits, "." or "," as the decimal point,
// optional exponent ("1.5E-3"). Returns false for anything else.
bool parseNumber(char* text, float& value) {
  char* p = text;
  if (*p == '+' || *p == '-') ++p;
  if (!isDigit(*p) && !(*p == '.' || *p == ',')) return false;  // no "nan", "inf", blanks
  char* comma = strchr(text, ',');
  if (comma != NULL) *comma = '.';
  char* end = NULL;
  const double parsed = strtod(text, &end);
  if (end == text || *end != '\0') return false;  // trailing garbage, a second separator
  value = (float)parsed;
  return true;
}

// `body` is the command between "#" and ";", e.g. "22F1" or "24SHallo".
void handleCommand(char* body) {
  uint16_t channel = 0;
  uint8_t digits = 0;
  while (digits < 3 && isDigit(body[digits])) {
    channel = channel * 10 + (body[digits] - '0');
    ++digits;
  }
  if (digits == 0) return;  // no channel
  const char type = body[digits];
  char* payload = body + digits + 1;
  if (type == 'F') {
    float value;
    if (parseNumber(payload, value)) onNumber(channel, value);
  } else if (type == 'S') {
    onText(channel, payload);
  }
  // Any other letter (or a fourth digit): not a command, dropped.
}

void receiveByte(char c) {
  if (c == '#') {  // always the start of a new command
    rxLength = 0;
    rxCollecting = true;
    rxTooLong = false;
    return;
  }
  if (!rxCollecting) return;  // noise between commands
  if (c == ';') {
    rxCollecting = false;
    if (!rxTooLong) {
      rxCommand[rxLength] = '\0';
      handleCommand(rxCommand);
    }
    return;
  }
  if ((uint8_t)c < 32) return;  // line breaks and other control characters
  if (rxLength >= MAX_COMMAND - 2) {  // room for "#" and ";" of the full command
    rxTooLong = true;
    return;
  }
  rxCommand[rxLength++] = c;
}

// ---- The board's behaviour -----------------------------------------------------------------

bool ledOn = false;

void sendLedState() {
  sendNumber(CH_LED_STATE, ledOn ? 1L : 0L);
  if (ledOn) {
    sendText(CH_STATUS, F("LED an"));
  } else {
    sendText(CH_STATUS, F("LED aus"));
  }
}

void onNumber(uint16_t channel, float value) {
  if (channel == CH_LED_COMMAND) {
    ledOn = value != 0.0f;
    digitalWrite(LED_PIN, ledOn ? HIGH : LOW);
    sendLedState();  // tell the panel at once
  }
}

void onText(uint16_t channel, const char* text) {
  if (channel == CH_TEXT_IN) sendText(CH_TEXT_OUT, text);
}

void sendReading() {
  const int raw = analogRead(SENSOR_PIN);
  sendNumber(CH_RAW, (long)raw);
  sendNumber(CH_VOLTS, raw * (5.0f / 1023.0f), 2);
  Serial.println();  // not needed by Gaugix; keeps the Serial Monitor readable
}

unsigned long lastReading = 0;
unsigned long lastState = 0;

void setup() {
  pinMode(LED_PIN, OUTPUT);
  digitalWrite(LED_PIN, LOW);
  Serial.begin(BAUD_RATE);
  // The board restarts whenever Gaugix opens the port; a console line shows when.
  sendText(0, F("gaugix_demo bereit\\n"));
  sendLedState();
}

void loop() {
  while (Serial.available() > 0) receiveByte((char)Serial.read());

  const unsigned long now = millis();
  if (now - lastReading >= SENSOR_PERIOD_MS) {
    lastReading = now;
    sendReading();
  }
  // Repeated now and then: commands Gaugix sent while the board was restarting are lost, and
  // a panel connected later still learns the state.
  if (now - lastState >= STATE_PERIOD_MS) {
    lastState = now;
    sendLedState();
  }
}
