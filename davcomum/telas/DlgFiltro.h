#pragma once
// CDlgFiltro: the filter of the pre-sale list ("Filtro de Pré-Vendas",
// dialog 102) or the DAV list ("Filtro de Documentos Auxiliares de Venda",
// dialog 101). It edits a copy of the document's filter; only an accepted
// OK writes it back.

#include "davcomum/logica/FiltroPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVFCDialog.h"

class wxCheckBox;
class CQHBufferDados;
class CQHEditChavePVDAV;
class CQHEditCliente;
class CQHEditData;
class CQHEditFilial;
class CQHEditVendedor;

class CDlgFiltro : public CQHZVFCDialog {
public:
    CDlgFiltro(const ProgramaPVDAV& programa, FiltroPVDAV* filtro, CQHBufferDados* conexoes);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct Situacao {
        uint8_t bit;
        wxCheckBox* caixa;
    };
    void Mostra(const FiltroPVDAV& filtro);
    void OnLimpar();

    const ProgramaPVDAV& m_programa;
    LogicaFiltroPVDAV m_logica;
    CQHBufferDados* m_conexoes;
    CQHEditChavePVDAV* m_chaveInicial = nullptr;
    CQHEditChavePVDAV* m_chaveFinal = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditVendedor* m_vendedor = nullptr;
    CQHEditCliente* m_cliente = nullptr;
    Situacao m_situacoes[5] = {};
    wxCheckBox* m_manter = nullptr;
};
