// gaugix_udp: an ESP8266 or ESP32 board that talks to Gaugix over Wi-Fi and UDP.
//
// The same board as examples/arduino/gaugix_demo, on UDP instead of a cable:
//   #10  sends the raw reading of the analog pin, four times a second
//   #11  sends the same reading as a fraction of full scale (0.000 .. 1.000)
//   #13  sends a status text ("LED an" / "LED aus")
//   #22  receives: 0 switches the LED off, any other number switches it on
//   #23  sends the LED state back (1 or 0)
//   #24  receives a text and sends it back on #25
//   #0   one line for Gaugix's console when the board has joined the network
//
// ---- What to set in Gaugix -------------------------------------------------------------
// On the interface page ("Schnittstelle") add an "IP/UDP Socket" port and fill in:
//   Eigene IP-Adresse   the address of the PC running Gaugix        = GAUGIX_HOST below
//                       (or 0.0.0.0 to listen on every network of the PC)
//   Eigener Port        where Gaugix listens, the board sends there = GAUGIX_PORT below
//   Ziel-IP-Adresse     the address of this board (printed on the serial monitor at start;
//                       give the board a fixed address, see USE_FIXED_ADDRESS: Gaugix takes
//                       datagrams only from this address)
//   Ziel-Port           where the board listens, Gaugix sends there = BOARD_PORT below
// Both ports are 15005 in a new Gaugix UDP port, and so they are here: with the defaults only
// the two addresses need filling in. docs/protocol.md explains the command format.
//
// Every datagram is read by itself: a command never spans two datagrams, and this board
// sends one datagram per round of values ("#10F512;#11F0.500;").

#if defined(ESP32)
#include <WiFi.h>
#elif defined(ESP8266)
#include <ESP8266WiFi.h>
#else
#error "This sketch is for ESP8266 or ESP32 boards."
#endif
#include <WiFiUdp.h>

// ---- Settings ---------------------------------------------------------------------------

// Your Wi-Fi network (placeholders: put in your own).
const char* WIFI_NAME = "YOUR-WIFI-NAME";
const char* WIFI_PASSWORD = "YOUR-WIFI-PASSWORD";

// The PC running Gaugix: its address and Gaugix's "Eigener Port".
const IPAddress GAUGIX_HOST(192, 168, 1, 50);
const uint16_t GAUGIX_PORT = 15005;

// The port this board listens on: Gaugix's "Ziel-Port".
const uint16_t BOARD_PORT = 15005;

// A fixed address for the board, so that Gaugix's "Ziel-IP-Adresse" stays right. Set to false
// to take whatever the router hands out (then reserve that address in the router).
const bool USE_FIXED_ADDRESS = true;
const IPAddress BOARD_ADDRESS(192, 168, 1, 60);
const IPAddress GATEWAY(192, 168, 1, 1);
const IPAddress SUBNET(255, 255, 255, 0);

#if defined(ESP32)
const uint8_t SENSOR_PIN = 34;     // an ADC1 pin: ADC2 pins do not work while Wi-Fi runs
const float SENSOR_FULL_SCALE = 4095.0f;
#else
const uint8_t SENSOR_PIN = A0;
const float SENSOR_FULL_SCALE = 1023.0f;
#endif

#ifndef LED_BUILTIN
#define LED_BUILTIN 2              // most ESP32 development boards
#endif
const uint8_t LED_PIN = LED_BUILTIN;
#if defined(ESP8266)
const bool LED_ACTIVE_LOW = true;  // the ESP8266 modules' LED lights when the pin is LOW
#else
const bool LED_ACTIVE_LOW = false;
#endif

const unsigned long SENSOR_PERIOD_MS = 250;
const unsigned long STATE_PERIOD_MS = 2000;  // UDP may lose a datagram: repeat the state

const uint16_t CH_RAW = 10;
const uint16_t CH_FRACTION = 11;
const uint16_t CH_STATUS = 13;
const uint16_t CH_LED_COMMAND = 22;
const uint16_t CH_LED_STATE = 23;
const uint16_t CH_TEXT_IN = 24;
const uint16_t CH_TEXT_OUT = 25;

// The longest command this board keeps, "#" and ";" included. Gaugix sends at most 255 bytes;
// a longer command is skipped whole, never cut.
const uint8_t MAX_COMMAND = 64;
// Room for one outgoing datagram. Commands that would not fit are left out.
const size_t MAX_DATAGRAM = 256;
// Incoming datagrams are read in pieces of this size (Gaugix sends one command per datagram).
const size_t RX_PIECE = 64;

WiFiUDP udp;

// ---- Sending ----------------------------------------------------------------------------
// Commands are collected in `txBuffer` and go out together as one datagram (sendDatagram).

char txBuffer[MAX_DATAGRAM];
size_t txLength = 0;

// One whole command: left out if the datagram has no room for all of it.
void addCommand(const char* command, size_t length) {
  if (txLength + length > sizeof txBuffer) return;
  memcpy(txBuffer + txLength, command, length);
  txLength += length;
}

void addNumber(uint16_t channel, long value) {
  char command[24];
  const int n = snprintf(command, sizeof command, "#%uF%ld;", (unsigned)channel, value);
  if (n > 0 && (size_t)n < sizeof command) addCommand(command, (size_t)n);
}

// Written with "." as the decimal point; Gaugix takes "." and ",". Values it cannot read
// (nan, inf) and values too long for the buffer are not sent. (A nan fails both comparisons.)
void addNumber(uint16_t channel, float value, uint8_t decimals) {
  if (!(value >= -1.0e9f && value <= 1.0e9f)) return;
  char number[24];
  dtostrf(value, 1, decimals, number);
  char command[40];
  const int n = snprintf(command, sizeof command, "#%uF%s;", (unsigned)channel, number);
  if (n > 0 && (size_t)n < sizeof command) addCommand(command, (size_t)n);
}

// ";" would end the command and "#" start a new one; control characters are dropped by
// Gaugix: all of them become blanks.
void addText(uint16_t channel, const char* text) {
  char command[MAX_COMMAND];
  int n = snprintf(command, sizeof command, "#%uS", (unsigned)channel);
  if (n <= 0) return;
  size_t length = (size_t)n;
  for (; *text != '\0' && length < sizeof command - 1; ++text) {
    const char c = *text;
    command[length++] = (c == ';' || c == '#' || (uint8_t)c < 32) ? ' ' : c;
  }
  command[length++] = ';';
  addCommand(command, length);
}

void sendDatagram() {
  if (txLength == 0) return;
  udp.beginPacket(GAUGIX_HOST, GAUGIX_PORT);
  udp.write(reinterpret_cast<const uint8_t*>(txBuffer), txLength);
  udp.endPacket();
  txLength = 0;
}

// ---- Receiving --------------------------------------------------------------------------
// The parser takes bytes one at a time. For UDP it starts afresh with every datagram
// (receiveReset), so a command cut off at the end of one datagram is never glued to the next.

char rxCommand[MAX_COMMAND + 1];  // the command being collected, without "#" and ";"
uint8_t rxLength = 0;
bool rxCollecting = false;
bool rxTooLong = false;

void onNumber(uint16_t channel, float value);
void onText(uint16_t channel, const char* text);

// A number as Gaugix writes it: optional sign, digits, "." or "," as the decimal point,
// optional exponent ("1.5E-3"). Returns false for anything else.
bool parseNumber(char* text, float& value) {
  char* p = text;
  if (*p == '+' || *p == '-') ++p;
  if (!isdigit((unsigned char)*p) && *p != '.' && *p != ',') return false;
  char* comma = strchr(text, ',');
  if (comma != NULL) *comma = '.';
  char* end = NULL;
  const double parsed = strtod(text, &end);
  if (end == text || *end != '\0') return false;
  value = (float)parsed;
  return true;
}

// `body` is the command between "#" and ";", e.g. "22F1" or "24SHallo".
void handleCommand(char* body) {
  uint16_t channel = 0;
  uint8_t digits = 0;
  while (digits < 3 && isdigit((unsigned char)body[digits])) {
    channel = channel * 10 + (body[digits] - '0');
    ++digits;
  }
  if (digits == 0) return;
  const char type = body[digits];
  char* payload = body + digits + 1;
  if (type == 'F') {
    float value;
    if (parseNumber(payload, value)) onNumber(channel, value);
  } else if (type == 'S') {
    onText(channel, payload);
  }
}

void receiveReset() {
  rxLength = 0;
  rxCollecting = false;
  rxTooLong = false;
}

void receiveByte(char c) {
  if (c == '#') {
    rxLength = 0;
    rxCollecting = true;
    rxTooLong = false;
    return;
  }
  if (!rxCollecting) return;
  if (c == ';') {
    rxCollecting = false;
    if (!rxTooLong) {
      rxCommand[rxLength] = '\0';
      handleCommand(rxCommand);
    }
    return;
  }
  if ((uint8_t)c < 32) return;
  if (rxLength >= MAX_COMMAND - 2) {
    rxTooLong = true;
    return;
  }
  rxCommand[rxLength++] = c;
}

void receiveDatagrams() {
  for (int size = udp.parsePacket(); size > 0; size = udp.parsePacket()) {
    // Only Gaugix may switch the LED: datagrams from anyone else are read and thrown away.
    const bool fromGaugix = udp.remoteIP() == GAUGIX_HOST;
    receiveReset();
    uint8_t piece[RX_PIECE];
    int n;
    while ((n = udp.read(piece, sizeof piece)) > 0) {
      if (!fromGaugix) continue;
      for (int i = 0; i < n; ++i) receiveByte((char)piece[i]);
    }
    receiveReset();  // an unfinished command ends with its datagram
  }
}

// ---- The board's behaviour -----------------------------------------------------------------

bool ledOn = false;

void addLedState() {
  addNumber(CH_LED_STATE, ledOn ? 1L : 0L);
  addText(CH_STATUS, ledOn ? "LED an" : "LED aus");
}

void onNumber(uint16_t channel, float value) {
  if (channel == CH_LED_COMMAND) {
    ledOn = value != 0.0f;
    digitalWrite(LED_PIN, (ledOn != LED_ACTIVE_LOW) ? HIGH : LOW);
    addLedState();  // goes out with the next datagram, right after this one was read
  }
}

void onText(uint16_t channel, const char* text) {
  if (channel == CH_TEXT_IN) addText(CH_TEXT_OUT, text);
}

void joinNetwork() {
  WiFi.mode(WIFI_STA);
  if (USE_FIXED_ADDRESS) WiFi.config(BOARD_ADDRESS, GATEWAY, SUBNET);
  WiFi.begin(WIFI_NAME, WIFI_PASSWORD);
  Serial.print("Joining ");
  Serial.print(WIFI_NAME);
  while (WiFi.status() != WL_CONNECTED) {
    delay(250);
    Serial.print('.');
  }
  Serial.println();
  Serial.print("Board address (Gaugix: Ziel-IP-Adresse): ");
  Serial.println(WiFi.localIP());
}

unsigned long lastReading = 0;
unsigned long lastState = 0;

void setup() {
  pinMode(LED_PIN, OUTPUT);
  digitalWrite(LED_PIN, LED_ACTIVE_LOW ? HIGH : LOW);
  Serial.begin(115200);
  joinNetwork();
  udp.begin(BOARD_PORT);
  addText(0, "gaugix_udp bereit\\n");  // backslash-n ends the console line
  addLedState();
  sendDatagram();
}

void loop() {
  receiveDatagrams();

  const unsigned long now = millis();
  if (now - lastReading >= SENSOR_PERIOD_MS) {
    lastReading = now;
    const int raw = analogRead(SENSOR_PIN);
    addNumber(CH_RAW, (long)raw);
    addNumber(CH_FRACTION, raw / SENSOR_FULL_SCALE, 3);
  }
  if (now - lastState >= STATE_PERIOD_MS) {
    lastState = now;
    addLedState();
  }
  sendDatagram();  // whatever was added in this round, as one datagram
  delay(1);        // gives the Wi-Fi stack its time
}
