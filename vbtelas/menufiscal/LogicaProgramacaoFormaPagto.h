#pragma once
// The payment-form programming dialog's logic without a window: the base's
// forms that the printer still lacks (a form matches a printer form by its
// name cut to the printer's name length, and each name is listed once), the
// printer's forms in its order, and the programming of one form or of all
// listed ones. The printer access is borrowed; it is opened here once.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHAcessoECF;

class LogicaProgramacaoFormaPagto {
public:
    static constexpr uint32_t IDD = 12154;
    static constexpr int IDC_LISTA_BASE = 13481;
    static constexpr int IDC_LISTA_ECF = 13482;
    static constexpr int IDC_PROGRAMAR_UM = 13483;
    static constexpr int IDC_PROGRAMAR_TODOS = 13484;
    static constexpr int32_t kMensagemSemSelecao = 350;

    explicit LogicaProgramacaoFormaPagto(CQHAcessoECF& acesso) : m_acesso(acesso) {}

    // Opens the printer access; when open reads its forms and the longest
    // name it takes; then lists the base's forms.
    void Abre();
    bool AcessoAberto() const { return m_aberto; }
    int TamanhoMaximo() const { return m_tamanhoMaximo; }

    // The printer's forms; a failed read closes the access for good.
    void CarregarListaFormaPagtoECF();
    // Every base form not in the printer, once per name; a failed search
    // leaves the list empty.
    void CarregarListaFormaPagtoBase();
    bool ExisteFormaPagto(const std::string& curto, const std::string& completo) const;
    // Programs one form; false after the printer's error as a warning.
    bool ProgramaFormaPagto(const CQHDadosFormaPagto& forma);

    // ">": the form at an index of the base list (negative: none selected,
    // warning 350); both lists reloaded after a success.
    bool ProgramaUm(int indice);
    // ">>": every listed form in base order; the first failure stops the run
    // and leaves the lists; all done, both lists are reloaded.
    bool ProgramaTodos();

    // The name a form is programmed and listed under: its TEF totaliser name,
    // else its description.
    static std::string NomeForma(const CQHDadosFormaPagto& forma);

    const T_Lista<CQHDadosFormaPagto>& Base() const { return m_base; }
    const std::vector<std::string>& NomesECF() const { return m_nomesECF; }

private:
    void Recarrega();

    CQHAcessoECF& m_acesso;
    bool m_aberto = false;
    int m_tamanhoMaximo = 0;
    T_Lista<CQHDadosFormaPagto> m_base;
    std::vector<std::string> m_nomesECF;
};
