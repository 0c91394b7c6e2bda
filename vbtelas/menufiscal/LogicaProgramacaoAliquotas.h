#pragma once
// The tax-rate programming dialog's logic without a window: the rates of the
// printer's record in the base beside the rates programmed in the printer,
// and the programming of every base rate the printer lacks in one command.
// The printer access is borrowed; it is opened here once.

#include <cstdint>
#include <functional>
#include <utility>

#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHAcessoECF;

class LogicaProgramacaoAliquotas {
public:
    static constexpr uint32_t IDD = 12155;
    static constexpr int IDC_GRADE_BASE = 13485;
    static constexpr int IDC_GRADE_ECF = 13486;
    static constexpr int IDC_PROGRAMAR = 13487;
    static constexpr int32_t kMensagemFalha = 351;

    explicit LogicaProgramacaoAliquotas(CQHAcessoECF& acesso) : m_acesso(acesso) {}

    // Opens the printer access (the record read by the printer's serial
    // number), reads the printer's rates when open, then the base's.
    void Abre();
    bool AcessoAberto() const { return m_aberto; }

    // The base list: a copy of the rates of the printer's record.
    void CarregarAliquotasBase();
    // The printer list read again when the access is open (empty when the
    // read fails); otherwise nothing.
    void CarregarAliquotasECF();

    // Programs the missing rates; both lists are reloaded, then a failure
    // shows warning 351. False when the access is closed or programming failed.
    bool Programar();
    // Runs after each reload of Programar, before its warning (the dialog
    // redraws its grids there).
    void SetAoRecarregar(std::function<void()> f) { m_aoRecarregar = std::move(f); }

    // The base rates, in base order, that no printer rate matches in exact
    // value and kind; duplicates are kept.
    static void Faltantes(const T_Lista<CQHDadosEmissorECFAliquota>& base,
                          const T_Lista<CQHDadosEmissorECFAliquota>& ecf,
                          T_Lista<CQHDadosEmissorECFAliquota>& faltantes);

    T_Lista<CQHDadosEmissorECFAliquota>& Base() { return m_base; }
    T_Lista<CQHDadosEmissorECFAliquota>& ECF() { return m_ecf; }

private:
    CQHAcessoECF& m_acesso;
    bool m_aberto = false;
    T_Lista<CQHDadosEmissorECFAliquota> m_base;
    T_Lista<CQHDadosEmissorECFAliquota> m_ecf;
    std::function<void()> m_aoRecarregar;
};
