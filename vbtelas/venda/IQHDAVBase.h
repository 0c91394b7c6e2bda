#pragma once
// What a window that hosts the PV/DAV item grid implements to hear which
// item the user selected (the DAV form and the service-order items tab).
// The pointer is the grid's own copy, valid until its next CopiaLista.

class CQHDadosPVDAVItem;

class IQHDAVBase {
public:
    virtual ~IQHDAVBase() = default;
    virtual void OnItemSelecionado(CQHDadosPVDAVItem* item) = 0;
};
