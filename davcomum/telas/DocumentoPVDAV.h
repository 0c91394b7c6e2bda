#pragma once
// CDocumentoPVDAV: the document of the pre-sale and DAV programs, one body
// of code for both; what differs is the program's table (ProgramaPVDAV).
// Owns the rules object, the save validator, the working record the entry
// form's item and payment operations change, the non-fiscal printer access
// and the list filter; runs the menu commands, loads the keys the filter
// selects and writes the record the form saves.

#include <cstdint>
#include <memory>
#include <string>

#include "davcomum/logica/FiltroPVDAV.h"
#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "davcomum/logica/RegistroQHDadosPVDAV.h"
#include "framework/QHZVFCDocumentSemThreadTempl.h"
#include "framework/QHZVVelmoDocument.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"
#include "vbtelas/impressora/QHAcessoImpNF.h"
#include "vbtelas/venda/QHTelaAutorizacaoWx.h"
#include "vbtelas/venda/QHValidaGravacao.h"

class wxUpdateUIEvent;
class CFormViewPVDAV;

using CDocumentoPVDAVBase =
    CQHZVFCDocumentSemThreadTempl<CQHZVVelmoDocument, CRegistroQHDadosPVDAV, CMyQHDadosPVDAV>;

class CDocumentoPVDAV : public CDocumentoPVDAVBase {
public:
    explicit CDocumentoPVDAV(const ProgramaPVDAV& programa);
    ~CDocumentoPVDAV() override;

    // The program's one document (null when none).
    static CDocumentoPVDAV* Atual();

    void OnInicializa() override;
    void OnFinaliza() override;
    ResultadoGravacao GravaRegistro(CQHZVFCDados& dados) override;
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override;
    // A saved document goes into the list read again from the server, so the
    // list shows what was stored (number, dates), not the form's copy.
    void GuardaRegistro(CQHZVFCDados* dados) override;

    // The keys the filter selects into the registry; their count.
    int BuscaChaves();
    void LeFiltro();
    // A program whose filter has more criteria keeps its own: these four
    // store it, search with it, tell whether it is on and run its dialog
    // (true on OK, the filter then changed).
    virtual void GravaFiltro();
    virtual _REG_QH_FILTRO_PVDAVPS FiltroBusca() const;
    virtual bool FiltroAtivo() const { return m_filtro.Ativo(); }
    virtual bool EditaFiltro();

    void OnFiltro();
    void OnCopiar();
    void OnRecusar();
    void OnImprimirTicket();
    void OnImprimirPDF();
    void OnConfigurarImpNaoFiscal();
    void OnMenuFiscal();
    // The pre-sale ticket check: the form's last branch prints the bar code.
    bool VerificaImprimirCodBarrasPV();
    HabilitacaoComando Habilitacao(int comando);
    // A fiscal printer is configured on this machine.
    bool ImpressoraFiscalConfigurada();

    const ProgramaPVDAV& Programa() const { return m_programa; }
    CQHTrataDadosPVDAV& GetRegras() { return *m_regras; }
    CQHValidaGravacao& GetValidador() { return m_validador; }
    CQHBufferDados* GetConexoes() { return m_regras->GetConexoes(); }
    CQHAcessoImpNF& GetImpressoraNF() { return m_impressoraNF; }
    CQHDadosPVDAV& GetTrabalho() { return m_trabalho; }
    CMyQHDadosPVDAV& GetAtual() { return GetDadosClasse()->m_atual; }
    FiltroPVDAV& GetFiltro() { return m_filtro; }
    const PermissoesPVDAV& GetPermissoes() const { return m_permissoes; }
    bool EmpresaAberta() const;
    // Pre-sale: the form saves nothing (a fiscal printer on this machine).
    bool GetSomenteLeitura() const { return m_somenteLeitura; }
    void SetSomenteLeitura(bool somente) { m_somenteLeitura = somente; }
    // The entry form's last branch (the ticket's check reads it).
    void SetUltimaFilial(uint32_t filial) { m_ultimaFilial = filial; }
    uint32_t GetUltimaFilial() const { return m_ultimaFilial; }
    void SetFormulario(CFormViewPVDAV* formulario) { m_formulario = formulario; }

private:
    void Fatal(long status, const FatalPVDAV& fatal, int32_t componente);
    void OnComando(wxCommandEvent& evento);
    void OnAtualizaComando(wxUpdateUIEvent& evento);

    const ProgramaPVDAV& m_programa;
    std::unique_ptr<CQHTrataDadosPVDAV> m_regras;
    CQHValidaGravacao m_validador;
    // The validator's supervisor authorisation, on its own connection.
    CQHTelaAutorizacaoWx m_telaAutorizacao{m_validador};
    CQHDadosPVDAV m_trabalho;
    CQHAcessoImpNF m_impressoraNF;
    CQHDadosMestreFilial m_mestreFilial;
    FiltroPVDAV m_filtro;
    PermissoesPVDAV m_permissoes;
    bool m_somenteLeitura = false;
    uint32_t m_ultimaFilial = 0;
    CFormViewPVDAV* m_formulario = nullptr;
};
