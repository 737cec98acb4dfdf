"""Making sound: synthesis, scores, levels and MP3. Samples are float arrays from -1 to 1 at RATE a second."""

RATE = 44100
