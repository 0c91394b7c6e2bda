#pragma once
// Test and demo control of the card manager stand-in. Each control is one
// line added to "controle.txt" of its state folder, under the lock file
// "controle.trava"; the stand-in takes the file at its next step. A demo can
// write the same lines by hand (see README.md):
//
//   modo=aprova | modo=recusa           answer every request so from now on
//   vias=duas | vias=unica | vias=reduzido
//   desconto=<cents>                     a discount on the next approvals (0: none)
//   <once>[=<value>][@<COMMAND>]         once, for the next request of COMMAND
//                                        (any command but ATV when omitted)
//   cancela_venda=<nsu>:<cents>          the operator's choice at the next
//   cancela_da_lista=<n>                 ADM's menu: cancel that confirmed
//                                        sale, or the n-th (from 1) of the
//                                        day's confirmed sales
//
// where <once> is sem_status, sem_resposta, descarta, id_errado (=status or
// =resposta), para_apos_status, truncada, linha_malformada, sem_campo
// (=<field>) or tipo99.

#include <cstdint>
#include <string>
#include <vector>

class ControleGerenciadorTEF {
public:
    enum class Vias { duas, unica, reduzido };

    explicit ControleGerenciadorTEF(std::string pastaEstado);

    bool Aprova();
    bool Recusa();
    bool DefineVias(Vias vias);
    bool DefineDesconto(int64_t centavos);

    // Once, for the next request of `comando` (empty: any but ATV).
    bool SemStatus(const std::string& comando = {});
    bool SemResposta(const std::string& comando = {});
    // Takes the request and answers nothing (a dropped CNF: "CNF").
    bool Descarta(const std::string& comando);
    // A status (or response) of another exchange first; the right one once
    // the till removed it.
    bool IdErradoStatus(const std::string& comando = {});
    bool IdErradoResposta(const std::string& comando = {});
    // Writes the status, keeps the response in its state folder and stops;
    // started again it writes that response first.
    bool ParaAposStatus(const std::string& comando = {});
    bool RespostaTruncada(const std::string& comando = {});
    bool LinhaMalformada(const std::string& comando = {});
    bool SemCampo(uint16_t campo, const std::string& comando = {});
    bool TipoTransacao99(const std::string& comando = {});

    // What the operator chooses at the administrative menu the next ADM
    // opens: the cancellation of a confirmed sale by its NSU and value, or
    // of the n-th (from 1) of the day's confirmed sales. False for an NSU
    // that is not digits, a negative value or n below 1.
    bool CancelaVenda(const std::string& nsu, int64_t centavos);
    bool CancelaDaLista(int n);

    // The stand-in's side: the control lines waiting, in order; the file is
    // removed. False when it exists and cannot be read.
    static bool Retira(const std::string& pastaEstado, std::vector<std::string>& linhas);

private:
    bool Acrescenta(const std::string& linha);
    bool UmaVez(const std::string& acao, const std::string& valor, const std::string& comando);

    std::string pasta_;
};
