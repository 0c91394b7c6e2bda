#pragma once
// CLogicaNotas: what the invoice program's document does, without windows:
// the filter, the coupon rules object (the document's data connection), the
// working coupon the form's pages edit, the user's and the company's flags,
// the list search, the save, the ERP commands and the re-read of the shown
// coupon. The wx document holds one and forwards to it; the registry of
// coupon keys belongs to the framework document and is borrowed here.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnotas/logica/FiltroCupons.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"

class CQHDadosErro;

// Commands of the document (menu 128, tool bar and the form's buttons).
enum ComandoNotas : int {
    CMD_GERAR_NOTA_FISCAL = 1077,
    CMD_INTEGRAR_ESTOQUE = 1079,
    CMD_INTEGRAR_FINANCEIRO = 1080,
    CMD_INCLUIR = 32773,
    CMD_ALTERAR_CONSULTAR = 32774,
    CMD_LIMPAR = 32775,
    CMD_FILTRO = 32776,
    CMD_ATUALIZAR = 32777,
    CMD_IMPRIMIR = 32778,
    CMD_REMOVER_NF = 32785,
    CMD_MENU_FISCAL = 32786,
};

// Values of the coupon fields the program tests.
inline constexpr uint8_t kSituacaoEmitido = CQHDadosCupom::kSituacaoEmitido;
inline constexpr uint8_t kOrigemNotaAvulsa = CQHDadosCupom::kOrigemNFAvulsa;

class CLogicaNotas {
public:
    // Shows an ERP hand-over's error list (the integration-errors dialog).
    using MostraErrosIntegracao = std::function<void(_REG_QH_LISTA_INTEGRACAO_ERROPS& erros)>;

    explicit CLogicaNotas(CRegistroQHDadosCupom& registro);

    FiltroCupons& GetFiltro() { return m_filtro; }
    CQHTrataDadosCupomFiscal& GetRegras() { return m_regras; }
    CQHDadosCupom& GetCupomTrabalho() { return m_trabalho; }
    CRegistroQHDadosCupom& GetRegistro() { return m_registro; }

    // Start-up steps 2 and 5 to 7: the user's four rights (the supervisor
    // flag for PodeIncluir), the rules object for the session (fatal 383414),
    // the company record (fatal 393100) and its three module flags.
    void DefineUsuario(const CQHDadosUsuarioPermissao& permissao, bool supervisor);
    void InicializaEmpresa(const std::string& empresa, uint32_t usuario, int32_t sessao);
    void DefineEmpresa(const CQHDadosEmpresa& empresa);

    bool PodeConsultar() const { return m_podeConsultar; }
    bool PodeIntegrarFT() const { return m_podeIntegrarFT; }
    bool Supervisor() const { return m_supervisor; }
    // A company open, PodeIntegrarFT and a supervisor.
    bool PodeIncluir(bool empresaAberta) const;

    // The list search with the filter and the movement range (0, 0: none):
    // positions only, turned into keys and given to the registry with the
    // rules object as its connection; a failed search is fatal 382906.
    int BuscaCupons(uint32_t movimentoInicial, uint32_t movimentoFinal);

    // The save of the shown coupon (atual, the holder's current copy): a
    // stored coupon in situation 1 gets its invoice data, another stored one
    // nothing (0); a new one is stored and its key put back into it.
    int32_t GravaRegistro(CMyQHDadosCupom& atual);

    // The form's collect of a new record: unless the shown coupon is stored,
    // the working coupon is marked as a standalone invoice when it has no
    // key of its own, and copied into it.
    void ColetaNovoRegistro(CMyQHDadosCupom& atual);
    static void MarcaNotaAvulsa(CQHDadosCupom& cupom);

    // Whether a command is enabled for the shown coupon; and whether the
    // tool bar shows it checked (32773, 32774).
    bool Habilitado(int comando, const CQHDadosCupom& atual, bool empresaAberta) const;
    bool Marcado(int comando, const CQHDadosCupom& atual, bool empresaAberta) const;

    // The ERP commands; the caller re-reads the shown coupon afterwards.
    void GerarNotaFiscal(const CQHDadosCupom& atual, bool empresaAberta);
    void Integrar(int comando, const CQHDadosCupom& atual, bool empresaAberta,
                  const MostraErrosIntegracao& mostra);
    // Asks 186; true when the person said Yes (the caller then starts a new
    // record and reloads), whatever the removal answered.
    bool RemoverNotaFiscal(const CQHDadosCupom& atual);

    // The shown coupon read again whole: through its list position (its
    // cached copy replaced), or by its key when the list no longer holds it.
    // False, and nothing changed, for a new record or when it cannot be read.
    bool AtualizaCupomAtual(const CQHDadosCupom& atual, CMyQHDadosCupom& lido);

private:
    // A call that succeeded with a warning in the error record (a local base
    // answers so): the warning is shown.
    void MostraAvisoDados();
    void MostraErroDados(const CQHDadosErro& erro);

    CRegistroQHDadosCupom& m_registro;
    FiltroCupons m_filtro;
    CQHTrataDadosCupomFiscal m_regras;
    CQHDadosCupom m_trabalho;
    bool m_podeConsultar = false;
    bool m_podeIntegrarFT = false;
    bool m_podeIntegrarES = false;
    bool m_podeIntegrarFN = false;
    bool m_supervisor = false;
    bool m_possuiComercial = false;
    bool m_possuiEstoque = false;
    bool m_possuiFinanceiro = false;
};
