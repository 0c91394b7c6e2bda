#pragma once
// CVbCaixaDoc: the till's document. Owns the coupon emission engine and the
// synchronisation worker (through its seams, CServicosCaixa), runs the
// till's start-up when the frame asks the document to initialise, refuses
// to close while a coupon is open and handles the till's commands of menu
// 128. Every handler catches: a failing command never ends the till.

#include <memory>
#include <string>

#include "framework/QHZVVelmoDocument.h"
#include "vbcaixa/logica/ComandosCaixa.h"
#include "vbcaixa/logica/DocumentoVenda.h"
#include "vbcaixa/logica/InicializacaoCaixa.h"
#include "vbcaixa/logica/OpcoesCaixa.h"

class CQHControleEmissaoCupomFiscal;
class CQHControleSincronizacao;
class CQHDadosCupom;
class CServicosCaixa;
class wxUpdateUIEvent;

class CVbCaixaDoc : public CQHZVVelmoDocument, public DocumentoVenda {
public:
    explicit CVbCaixaDoc(CQHControleSincronizacao& controle);
    ~CVbCaixaDoc() override;

    // The document of the process (the item grid reads the coupon through
    // it); null when there is none.
    static CVbCaixaDoc* Atual();

    CQHControleEmissaoCupomFiscal* GetControleEmissaoECF() override;
    CQHDadosCupom* GetDadosCupomFiscal();

    // The ready flag: the start-up has not failed.
    bool GetPronto() const { return m_inicio.GetPronto(); }
    bool GetPodeEmitirCupomFiscal() const override;
    COpcoesCaixa GetOpcoes();
    bool GetPodeConcederDescUnitarioTelaPrincipal() override {
        return GetOpcoes().GetPodeConcederDescUnitarioTelaPrincipal();
    }
    bool EfetuarVendaAoInformarCodigo() override { return GetOpcoes().EfetuarVendaAoInformarCodigo(); }
    bool GetHabilitarFocoQuantidade() override { return GetOpcoes().GetHabilitarFocoQuantidade(); }
    bool UtilizarLocalLote() override { return GetOpcoes().UtilizarLocalLote(); }
    bool GetPermissaoVendaServicos() override { return GetOpcoes().GetPermissaoVendaServicos(); }
    // The engine's last error, shown by its kind.
    void ApresentaErroGenerico() override;
    std::string GetNomeArquivoLogoFilial() override;

    // The start-up reads its own base only when the till has one (started on
    // its control file); otherwise, as after a login, the server's.
    bool GetBaseLocal() override;
    void OnInicializa() override;
    void OnFinaliza() override;
    // The frame's close (CanCloseFrame): refused with 250 while a coupon is
    // open; otherwise the worker stops.
    bool ConfirmaAbandono() override;

    bool InicializaControles(const std::string& serie) {
        return m_inicio.InicializaControles(serie);
    }
    bool FazVerificacaoArquivoAuxiliar(const std::string& serie) {
        return m_inicio.FazVerificacaoArquivoAuxiliar(serie);
    }
    void TrocaOperador() override;
    void OnStartSincronizacao();
    void OnStopSincronizacao();

    CComandosCaixa& GetComandos() { return m_comandos; }
    CServicosCaixa& GetServicos();

private:
    class Servicos;

    void OnComando(wxCommandEvent& evento);
    void OnAtualizaItem(wxUpdateUIEvent& evento);
    template <class F>
    void Protegido(const char* onde, F&& f);

    CQHControleSincronizacao& m_controle;
    std::unique_ptr<Servicos> m_servicos;
    CInicializacaoCaixa m_inicio;
    CComandosCaixa m_comandos;
};
