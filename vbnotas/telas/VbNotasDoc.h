#pragma once
// CVbNotasDoc: the document of VbNotas ("Documentos Emitidos"): the list of
// issued coupons that pass the filter, the coupon shown on the form and the
// commands that go to the ERP. Its work without windows is CLogicaNotas;
// this class ties it to the framework's record-list document and to the
// menu, tool bar and form buttons.

#include <cstdint>

#include "framework/QHZVFCDocumentSemThreadTempl.h"
#include "framework/QHZVVelmoDocument.h"
#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"

class wxUpdateUIEvent;

// wx ids of the program's commands.
inline constexpr int ID_GERAR_NOTA_FISCAL = CMD_GERAR_NOTA_FISCAL;
inline constexpr int ID_INTEGRAR_ESTOQUE = CMD_INTEGRAR_ESTOQUE;
inline constexpr int ID_INTEGRAR_FINANCEIRO = CMD_INTEGRAR_FINANCEIRO;
inline constexpr int ID_ALTERAR_CONSULTAR = IdMenuWx(CMD_ALTERAR_CONSULTAR);
inline constexpr int ID_FILTRO_NOTAS = IdMenuWx(CMD_FILTRO);
inline constexpr int ID_IMPRIMIR_NOTAS = IdMenuWx(CMD_IMPRIMIR);
inline constexpr int ID_REMOVER_NF = IdMenuWx(CMD_REMOVER_NF);
inline constexpr int ID_MENU_FISCAL_NOTAS = IdMenuWx(CMD_MENU_FISCAL);

class CVbNotasDoc : public CQHZVFCDocumentSemThreadTempl<CQHZVVelmoDocument, CRegistroQHDadosCupom,
                                                         CMyQHDadosCupom> {
public:
    static constexpr const char* kTitulo = "Documentos Emitidos";

    CVbNotasDoc();
    ~CVbNotasDoc() override;
    // The program's one document (null when there is none).
    static CVbNotasDoc* Atual();

    CLogicaNotas& GetLogica() { return m_logica; }
    bool EmpresaAberta() const;

    void OnInicializa() override;
    ResultadoGravacao GravaRegistro(CQHZVFCDados& dados) override;
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override;
    // A saved coupon joins the list under its key; one the data layer gave
    // no key back is left out (a row of key 0 would read no coupon).
    void GuardaRegistro(CQHZVFCDados* dados) override;

    // The list search with the filter and a movement range (0, 0: none).
    int BuscaCupons(uint32_t movimentoInicial, uint32_t movimentoFinal);
    // The shown coupon read again whole, shown again and its row redrawn.
    void AtualizaCupomAtual();

    // The command handlers (also reached by the form's buttons and shortcuts).
    void GerarNotaFiscal();
    void Integrar(int comando);
    void RemoverNotaFiscal();
    void Filtro();
    void MenuFiscal();

private:
    const CMyQHDadosCupom& CupomAtual() const;
    void OnComandoNotas(wxCommandEvent& evento);
    void OnAtualizaComando(wxUpdateUIEvent& evento);

    CLogicaNotas m_logica;
};
