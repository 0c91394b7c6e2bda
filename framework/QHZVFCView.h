#pragma once
// CQHZVFCView: the interface every framework view mixes in. TrataNotificacao
// turns a document notice into one of its virtual operations; all are empty
// here. CQHZVFCViewWx is the wx view that feeds it from OnUpdate.

#include <cstdint>
#include <vector>

#include <wx/docview.h>

#include "framework/QHZVFCAviso.h"

class CQHZVFCView {
public:
    virtual ~CQHZVFCView() = default;

    // sender: the view that started the notice, or null.
    virtual void TrataNotificacao(CQHZVFCView* remetente, int tipo, AvisoFramework* aviso);

    virtual void OnSelecao(uintptr_t /*valor1*/, uintptr_t /*valor2*/, CQHZVFCView* /*remetente*/) {}
    virtual void OnRegistro(int32_t /*posicao*/) {}
    virtual void OnRegistros(int /*quantidade*/, const std::vector<int32_t>* /*selecionadas*/) {}
    virtual void OnGravado(CQHZVFCDados* /*dados*/) {}
    virtual void OnGravadoResultado(CQHZVFCDados* /*dados*/, int32_t /*resultado*/) {}
    virtual void OnGravados(int /*quantidade*/, CQHZVFCDados* const* /*dados*/) {}
    virtual void OnGravadosResultado(int /*quantidade*/, CQHZVFCDados* const* /*dados*/,
                                     int32_t /*resultado*/) {}
    virtual void OnCopia(CQHZVFCDados* /*dados*/) {}
    virtual void OnInclusao() {}
    virtual void OnInicializa() {}
    virtual void OnFinaliza() {}
    virtual void OnFechaEmpresa() {}

    // Selection restore of the list and tree views, asked by the record-list
    // document when the user keeps a changed record.
    virtual void SelecionaLinhaAtual() {}
    virtual void ReselecionaLinha() {}
    virtual void RestauraSelecao() {}
};

// The hint of UpdateAllViews: the notice type and its record (borrowed).
class CQHZVFCDica : public wxObject {
public:
    CQHZVFCDica(int t, AvisoFramework* a) : tipo(t), aviso(a) {}
    int tipo;
    AvisoFramework* aviso;
};

class CQHZVFCViewWx : public wxView, public CQHZVFCView {
public:
    void OnDraw(wxDC* /*dc*/) override {}
    void OnUpdate(wxView* remetente, wxObject* dica) override;
};
