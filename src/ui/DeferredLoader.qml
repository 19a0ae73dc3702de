import QtQuick

// Loads and builds its file behind the window's first frames, a piece at a
// time, once `started`, rather than on the way to the first one; one asked
// for with ready() while it is still on its way is built there and then.
Loader {
    id: root

    required property url file
    required property var initial
    property bool started: false

    // The item, built now if it was not yet.
    function ready() {
        // Finishing a file's load under way at once would drop the
        // initial properties: that load starts over.
        if (status === Loader.Loading && progress < 1)
            active = false
        asynchronous = false
        if (!active) {
            setSource(file, initial)
            active = true
        }
        return item
    }

    asynchronous: true
    active: started
    Component.onCompleted: setSource(file, initial)
    // An item dropped half built would stay counted by the engine, which
    // warns of it: a window that goes that early finishes it first.
    Component.onDestruction: {
        if (status === Loader.Loading)
            ready()
    }
}
