#pragma once
// CQHZVFCDocument: the base of every module program's document. Holds the
// record the screen works on (a current holder, or a list of holders in list
// mode), routes every change between document and views as a numbered
// notice, hands records to the program's worker when there is one, and
// turns a failed save into the framework's fatal error.

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/docview.h>

#include "framework/QHZVFCAviso.h"
#include "framework/QHZVFCDados.h"
#include "framework/QHZVFCThread.h"

// wx menu ids stop below 0x7FFF: a command id of 0x8000 or more (all the
// menu commands of the programs) is the wx id less 0x8000.
constexpr int IdMenuWx(int comando) { return comando >= 0x8000 ? comando - 0x8000 : comando; }

// Commands of the programs' documents (wx ids of 32771, 32772, 32773,
// 32775 and 32777).
inline constexpr int ID_ABRIR_EMPRESA = IdMenuWx(32771);
inline constexpr int ID_FECHAR_EMPRESA = IdMenuWx(32772);
inline constexpr int ID_INCLUIR = IdMenuWx(32773);
inline constexpr int ID_LIMPAR = IdMenuWx(32775);
inline constexpr int ID_ATUALIZAR = IdMenuWx(32777);

class CQHZVFCDocument : public wxDocument {
public:
    CQHZVFCDocument();
    ~CQHZVFCDocument() override;

    virtual void EnviaRegistro(CQHZVFCDados* dados);
    virtual void EnviaRegistros();
    // The record at a list position (of the holder's type); null here.
    virtual const void* BuscaRegistro(int32_t /*posicao*/) { return nullptr; }
    // Finishes a save notice (UI thread); a negative result is fatal.
    virtual void FinalizaNotificacao(std::unique_ptr<AvisoFramework> aviso);
    // The notice dispatcher; visao is the sending view or null.
    virtual void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso);
    virtual void Reinicializa(wxView* visao);
    virtual void Recarrega() { Reinicializa(nullptr); }
    virtual void Incluir() { TrataNotificacao(nullptr, NOTIFICA_INCLUSAO, nullptr); }
    virtual void OnInicializa();
    virtual void OnFinaliza();
    virtual void GuardaRegistro(CQHZVFCDados* /*dados*/) {}
    virtual void GuardaRegistros(int /*quantidade*/, CQHZVFCDados* const* /*dados*/) {}
    virtual bool ConfirmaAbandono() { return true; }
    // The program's worker; none in the framework.
    virtual std::unique_ptr<CQHZVFCThread> GetClasseThread() { return nullptr; }
    virtual void InicializaThread(CQHZVFCThread& /*thread*/) {}
    virtual void GuardaRegistroResultado(CQHZVFCDados* /*dados*/, int32_t /*resultado*/) {}
    virtual void GuardaRegistrosResultado(int quantidade, CQHZVFCDados* const* dados,
                                          int32_t resultado);

    bool OnCloseDocument() override;
    // A document outside a template (tests) is not deleted with its last view.
    void OnChangedViewList() override;

    CQHZVFCDados* GetDadosAtual() const { return m_dados.get(); }
    std::vector<std::unique_ptr<CQHZVFCDados>>& GetListaRegistros() { return m_lista; }
    CQHZVFCThread* GetThread() const { return m_thread.get(); }
    void SetModoLista(bool lista) { m_modoLista = lista; }
    bool GetModoLista() const { return m_modoLista; }
    void SetEditando(bool editando) { m_editando = editando; }
    bool GetEditando() const { return m_editando; }

    // UpdateAllViews with the notice as hint.
    void Notifica(wxView* visao, int tipo, AvisoFramework* aviso);

protected:
    void SetDadosAtual(std::unique_ptr<CQHZVFCDados> dados) { m_dados = std::move(dados); }
    std::unique_ptr<CQHZVFCDados> TrocaDadosAtual(std::unique_ptr<CQHZVFCDados> dados);
    // The hand-over's status-bar light (the company document's).
    virtual void AntesEntrega(bool /*ocupado*/) {}
    virtual void AposEntrega() {}
    virtual void AntesAcordar() {}
    virtual void AposAcordar() {}
    // Raises the failed save's error record (kind 20 or 24).
    [[noreturn]] virtual void LancaErroGravacao(int32_t tipo, int32_t resultado, uint32_t numero,
                                                const uint16_t* servidor);
    void StopThread();

private:
    void Entrega(std::vector<std::unique_ptr<CQHZVFCDados>> dados, bool lista);
    void OnComando(wxCommandEvent& evento);

    std::unique_ptr<CQHZVFCDados> m_dados;
    std::unique_ptr<CQHZVFCThread> m_thread;
    std::vector<std::unique_ptr<CQHZVFCDados>> m_lista;
    bool m_modoLista = false;
    bool m_editando = false;
};
