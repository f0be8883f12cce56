#!/usr/bin/env python3
"""A loopback web server that answers badly: `headers` trickles its headers a
byte at a time, `body` its body, `silent` accepts and never answers. Prints its
port on the first line, then serves until killed."""
import socket
import sys
import threading
import time

mode = sys.argv[1]


def serve(conn):
    try:
        conn.recv(65536)
        if mode == "headers":
            conn.sendall(b"HTTP/1.1 200 OK\r\n")
            while True:
                for byte in b"X-Slow: " + b"a" * 40 + b"\r\n":
                    conn.sendall(bytes([byte]))
                    time.sleep(0.2)
        elif mode == "body":
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n")
            while True:
                conn.sendall(b" ")
                time.sleep(0.2)
        else:
            while conn.recv(65536):
                pass
    except OSError:
        pass
    finally:
        conn.close()


listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(16)
print(listener.getsockname()[1], flush=True)
while True:
    connection, _ = listener.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
