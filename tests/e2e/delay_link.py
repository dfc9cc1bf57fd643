#!/usr/bin/env python3
"""A slow link to an X server: listens on the TCP port of display :N (the
first of the given range free), forwards every connection to the server's
unix socket, and hands each chunk on the given number of milliseconds after
it arrived, in both directions, in order.  Prints N once it listens.

Usage: delay_link.py <server socket path> <first display> <last display> <ms>
"""
import asyncio
import socket
import sys

SERVER, FIRST, LAST, DELAY = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]) / 1000


async def pump(reader, writer):
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def send():
        while True:
            due, data = await queue.get()
            if data is None:
                break
            wait = due - loop.time()
            if wait > 0:
                await asyncio.sleep(wait)
            writer.write(data)
            await writer.drain()
        writer.close()

    sender = asyncio.ensure_future(send())
    try:
        while True:
            data = await reader.read(65536)
            if not data:
                break
            queue.put_nowait((loop.time() + DELAY, data))
    except ConnectionError:
        pass
    queue.put_nowait((0, None))
    await sender


async def serve(client_reader, client_writer):
    try:
        server_reader, server_writer = await asyncio.open_unix_connection(SERVER)
    except OSError:
        client_writer.close()
        return
    client_writer.get_extra_info("socket").setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    await asyncio.gather(pump(client_reader, server_writer), pump(server_reader, client_writer),
                         return_exceptions=True)


async def main():
    for display in range(FIRST, LAST + 1):
        try:
            server = await asyncio.start_server(serve, "127.0.0.1", 6000 + display)
        except OSError:
            continue
        print(display, flush=True)
        async with server:
            await server.serve_forever()
    sys.exit("no free display number")


asyncio.run(main())
