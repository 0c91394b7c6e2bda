#pragma once
// CDlgFiltro: the filter of the pre-sale list ("Filtro de Pré-Vendas",
// dialog 102) or the DAV list ("Filtro de Documentos Auxiliares de Venda",
// dialog 101). It edits a copy of the document's filter; only an accepted
// OK writes it back. A program whose filter has more criteria derives from
// it: it builds the parts it shares from the protected pieces and keeps
// its own copy through the virtual accessors.

#include <cstdint>
#include <string>

#include "davcomum/logica/FiltroPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVFCDialog.h"

class wxCheckBox;
class CQHBufferDados;
class CQHEditChavePVDAV;
class CQHEditCliente;
class CQHEditConsulta;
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

    // The pieces of the dialog, top to bottom; each returns the next free
    // row in dialog units. Keys, dates, branch, salesperson and client:
    int CriaCabecalho();
    // The situation group of the program's boxes, from row y.
    int CriaSituacoes(int y);
    // The keep box and the buttons from row y; the dialog's size.
    void CriaRodape(int y);
    // A labelled look-up row at y with its description label.
    template <class E>
    E* LinhaConsulta(const char* rotulo, E* edit, int idRotulo, int y) {
        PoeLinhaConsulta(rotulo, edit, idRotulo, y);
        return edit;
    }
    // A look-up's start: company, user, session, the connection and its
    // description label.
    void InicializaConsulta(CQHEditConsulta* edit, uint32_t rotulo);

    // The edited copy's shared part, its check and store (0, 148, 149),
    // and "&Limpar" on it. A derived dialog keeps its own copy.
    virtual FiltroPVDAV& Comum() { return m_logica.Edicao(); }
    virtual int32_t Confirma() { return m_logica.Confirma(); }
    virtual void Limpa() { m_logica.Limpa(); }
    // Without the filter pointer the dialog shows nothing.
    virtual bool TemFiltro() const { return m_temFiltro; }
    // A derived dialog's own criteria: shown from and read into its copy.
    virtual void MostraCriterios() {}
    virtual void ColetaCriterios() {}

    const ProgramaPVDAV& Programa() const { return m_programa; }
    CQHBufferDados* Conexoes() const { return m_conexoes; }

private:
    struct Situacao {
        uint8_t bit;
        wxCheckBox* caixa;
    };
    void PoeLinhaConsulta(const char* rotulo, wxWindow* edit, int idRotulo, int y);
    void Mostra();
    void OnLimpar();

    const ProgramaPVDAV& m_programa;
    LogicaFiltroPVDAV m_logica;
    bool m_temFiltro;
    CQHBufferDados* m_conexoes;
    CQHEditChavePVDAV* m_chaveInicial = nullptr;
    CQHEditChavePVDAV* m_chaveFinal = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditVendedor* m_vendedor = nullptr;
    CQHEditCliente* m_cliente = nullptr;
    Situacao m_situacoes[6] = {};
    wxCheckBox* m_manter = nullptr;
};
