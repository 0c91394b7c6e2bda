// Stock: the control record of a branch, its balance file, listing and
// grouping, movement batches and the initial update under lock 3, and the
// ERP balances at a date.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "plataforma/Relogio.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/registros/QHDadosPVDAV_QuantPreBaixada.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/QHRegrasEstoque.h"
#include "vbnucleo/servidor/StatusServidor.h"

using namespace velmo;

namespace {

// Keeps the stock of a branch in two levels: a control record per branch, and a balance file
// chosen by the position of that control record. A balance starts with four 8-byte quantities,
// followed by the keys at 32 to 51 and the marks of the last coupon and pre-sale store. Movements
// are worked out in memory by MovimentaSaldos and written at the end, while AtualizaSaldoEstoque
// rebuilds the quantities from the ERP and the pending pre-sales and then dates the control. Both
// writers hold the same mark while balances change.
constexpr uint32_t kTamanhoCtrl = 24;
constexpr uint32_t kTamanhoSaldo = 104;
constexpr long QH_E_MOVIMENTO_INVALIDO = QH_E_REGISTRO_INVALIDO;

// All three must be zero: a record with just one of the two keys is not empty by this test.
bool SaldoVazio(const uint8_t* r) {
    return r[72] == 0 && U32(r, 32) == 0 && U32(r, 36) == 0;
}

// Bytes 52-64 of a balance name the coupon movement that last changed it:
// day, printer and COO of the coupon, then the kind of the movement. A coupon
// store killed between its balance writes gives its movement again at the
// next store; the balances it already changed must not move twice. A record
// written before these bytes were used holds zeros, which name no coupon.
constexpr size_t kUltimoCupom = 52;
// 4 bytes of day, 4 of printer, 4 of COO and 1 of kind make 13. Starting at 52 they end at 64, so
// they stop right before the pre-sale mark at 65.
constexpr size_t kTamanhoUltimoCupom = 13;
using IdentidadeCupom = std::array<uint8_t, kTamanhoUltimoCupom>;

// Bytes 65-68 name the pre-sale store that last reserved on the balance, so
// that a store undone after a kill gives back only what it reserved.
constexpr size_t kUltimaGravacaoPVDAV = 65;

// The identity of a coupon's movement; empty for the movements of no coupon.
std::optional<IdentidadeCupom> IdentidadeDe(const _REG_QH_MOVIMENTACAO_ESTOQUEPS& m) {
    // Zero bytes in a balance stand for no coupon, so a movement without a date must give no
    // identity; otherwise it would match an unmarked balance and be skipped.
    if (m.DataMovimentacaoCupom == 0) return std::nullopt;
    IdentidadeCupom id{};
    std::memcpy(id.data(), &m.DataMovimentacaoCupom, 4);
    std::memcpy(id.data() + 4, &m.PonteiroEmissorECFCupom, 4);
    std::memcpy(id.data() + 8, &m.NumeroCOOCupom, 4);
    id[12] = m.TipoMovimento;
    return id;
}

// The position of the control record serves as the number of the balance file, so it must be known
// before any balance can be opened. Callers pass 'L' to list and 'G' to write.
long AbreSaldos(CServidorConexaoVelmo*, CQHArqBufferSaldoEstoque* buffer, uint32_t controle, char modo) {
    return buffer->AbrirSequencia(static_cast<int32_t>(controle), 4, modo);
}

}  // namespace

// Reads the controls from 1 until the branch matches. No match is still a success, with *posicao
// at 0 and a zeroed record of full size, so callers test the position.
long CServidorConexaoVelmo::LeRegCtrlEstoque(uint32_t filial, std::vector<uint8_t>* registro,
                                             int64_t* posicao, CQHArqBufferCtrlEstoque* buffer) {
    *posicao = 0;
    registro->assign(kTamanhoCtrl, 0);
    std::vector<uint8_t> lido(kTamanhoCtrl);
    const int64_t n = Quantidade(buffer->ArqCtrlEstoque);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqCtrlEstoque, p, &lido); r < 0) return r;
        if (U32(lido.data(), 0) == filial) {
            *registro = lido;
            *posicao = p;
            return 0;
        }
    }
    return 0;
}

long CServidorConexaoVelmo::LeCtrlEstoque(uint32_t filial, _REG_QH_CTRL_ESTOQUEPS* controle) {
    std::memset(controle, 0, sizeof *controle);
    CQHArqBufferCtrlEstoque buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro;
    int64_t posicao = 0;
    if (const long r = LeRegCtrlEstoque(filial, &registro, &posicao, &buffer); r < 0) return r;
    if (posicao == 0) return 0;
    controle->PonteiroCtrlEstoque = static_cast<uint32_t>(posicao);
    std::memcpy(&controle->PonteiroFilial, registro.data(), 4);
    // Takes the printer, COO, date and time in one copy, four fields of 4 bytes that
    // AtualizaSaldoEstoque writes at 4, 8, 12 and 16. It relies on them being in sequence in the
    // structure.
    std::memcpy(&controle->PonteiroECF, registro.data() + 4, 16);
    return 0;
}

// Groups by the ERP product alone, so grade variants and branches merge into one entry that keeps
// the branch and key of the first one seen. Variants with 3 and 4 in stock give one entry with 7.
// The order of the result is that of the hash map, so callers can't count on it.
void CServidorConexaoVelmo::AgrupaSaldoEstoqueProdutoVelmo(std::vector<_REG_QH_SALDO_ESTOQUEPS>* lista) {
    std::unordered_map<uint32_t, _REG_QH_SALDO_ESTOQUEPS> grupos;
    grupos.reserve(static_cast<size_t>(lista->size() * 1.21));
    for (const auto& s : *lista) {
        auto [it, novo] = grupos.try_emplace(s.PonteiroVelmoProduto);
        if (novo) {
            it->second.PonteiroFilial = s.PonteiroFilial;
            it->second.PonteiroProdutoServicoChave = s.PonteiroProdutoServicoChave;
            it->second.PonteiroVelmoProduto = s.PonteiroVelmoProduto;
        }
        // The entry starts zeroed, so the first balance is added like the others. The sums use the
        // integer form of the quantities and lose no fraction.
        it->second.QuantidadeInicial.int64 += s.QuantidadeInicial.int64;
        it->second.QuantidadeAtual.int64 += s.QuantidadeAtual.int64;
        it->second.QuantidadeBaixada.int64 += s.QuantidadeBaixada.int64;
    }
    lista->clear();
    for (const auto& [produto, s] : grupos) lista->push_back(s);
}

long CServidorConexaoVelmo::BuscaSaldoEstoque(const _REG_QH_FILTRO_SALDO_ESTOQUEPS& filtro,
                                              _REG_QH_LISTA_SALDO_ESTOQUEPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    // The filter is read by offset: control at 0, branch at 4, product key at 8 and grouping at
    // 16. Zero leaves the corresponding condition out.
    const auto* f = reinterpret_cast<const uint8_t*>(&filtro);
    const uint32_t ctrlFiltro = U32(f, 0);
    const uint32_t filialFiltro = U32(f, 4);
    const uint32_t chaveFiltro = U32(f, 8);
    const bool agrupa = f[16] != 0;

    CQHArqBufferCtrlEstoque controles;
    if (const long r = AbreBuffer(&controles); r < 0) return r;
    std::vector<uint32_t> posicoes;
    // A given control position chooses its file directly. Otherwise the controls are scanned, and
    // with no branch in the filter the files of all of them are read.
    if (ctrlFiltro != 0) {
        posicoes.push_back(ctrlFiltro);
    } else {
        std::vector<uint8_t> c(kTamanhoCtrl);
        const int64_t n = Quantidade(controles.ArqCtrlEstoque);
        for (int64_t p = 1; p <= n; ++p) {
            if (const long r = LeRegistro(controles.ArqCtrlEstoque, p, &c); r < 0) return r;
            if (filialFiltro == 0 || U32(c.data(), 0) == filialFiltro) {
                posicoes.push_back(static_cast<uint32_t>(p));
            }
        }
    }
    std::vector<_REG_QH_SALDO_ESTOQUEPS> elementos;
    CQHArqBufferSaldoEstoque saldos;
    // One buffer serves all the files: it is prepared once and opened again for each control in
    // the loop.
    if (const long r = InicializaBuffer(&saldos); r < 0) return r;
    std::vector<uint8_t> s(kTamanhoSaldo);
    for (const uint32_t controle : posicoes) {
        if (const long r = AbreSaldos(this, &saldos, controle, 'L'); r < 0) return r;
        const int64_t n = Quantidade(saldos.ArqSaldoEstoque);
        for (int64_t p = 1; p <= n; ++p) {
            if (const long r = LeRegistro(saldos.ArqSaldoEstoque, p, &s); r < 0) return r;
            const uint8_t* r = s.data();
            if (SaldoVazio(r) || U32(r, 32) == 0 || U32(r, 36) == 0) continue;
            // Tested on the balance too, because a control given by position was never compared
            // with the branch filter.
            if (filialFiltro != 0 && U32(r, 32) != filialFiltro) continue;
            if (chaveFiltro != 0 && U32(r, 36) != chaveFiltro) continue;
            _REG_QH_SALDO_ESTOQUEPS ps{};
            // The first 32 bytes are the four quantities, in the same place on disk and in the
            // structure; the keys are then set one by one.
            std::memcpy(&ps, r, 32);
            // The position is counted within its own balance file, so entries from different
            // controls can carry the same number.
            ps.PonteiroSaldoEstoque = static_cast<uint32_t>(p);
            ps.PonteiroFilial = U32(r, 32);
            ps.PonteiroProdutoServicoChave = U32(r, 36);
            ps.PonteiroVelmoProduto = U32(r, 42);
            elementos.push_back(ps);
        }
    }
    // Grouping waits until all the files are read, so that the same product in several branches
    // adds up.
    if (agrupa && !elementos.empty()) AgrupaSaldoEstoqueProdutoVelmo(&elementos);
    return EntregaLista(&elementos, lista);
}

// Refuses an empty batch or a zero branch before opening anything, then finds the control, takes
// the mark and leaves the work to MovimentaSaldos.
long CServidorConexaoVelmo::MovimentaSaldoEstoque(uint32_t quantidade,
                                                  _REG_QH_MOVIMENTACAO_ESTOQUEPS* movimentos,
                                                  uint32_t filial) {
    if (quantidade == 0 || filial == 0 || movimentos == nullptr) return E_INVALIDARG;
    CQHArqBufferCtrlEstoque controles;
    if (const long r = AbreBuffer(&controles); r < 0) return r;
    std::vector<uint8_t> controle;
    int64_t posicaoCtrl = 0;
    if (const long r = LeRegCtrlEstoque(filial, &controle, &posicaoCtrl, &controles); r < 0) return r;
    // Without a control there is no balance file to move. AtualizaSaldoEstoque is what creates the
    // control of a branch.
    if (posicaoCtrl == 0) return E_INVALIDARG;

    CQHArqBufferSaldoEstoque saldos;
    if (const long r = InicializaBuffer(&saldos); r < 0) return r;
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, controles, GetBaseLocal(), MARCA_DADOS_VELMO); r < 0) return r;
    // The result is kept instead of returned, so that the balances are closed and the mark
    // released after a failure too.
    const long r = MovimentaSaldos(quantidade, movimentos, filial, static_cast<uint32_t>(posicaoCtrl),
                                   &saldos);
    const long fechamento = saldos.Fechar();
    marca.LiberaMarca();
    if (r < 0) return r;
    return fechamento < 0 ? fechamento : 0;
}

// The caller must hold the mark and must close the buffer opened here. The steps go from
// validating the batch to locating the balances, applying the movements in memory and writing the
// changed records. An error before the last step leaves the file as it was.
long CServidorConexaoVelmo::MovimentaSaldos(uint32_t quantidade,
                                            const _REG_QH_MOVIMENTACAO_ESTOQUEPS* movimentos,
                                            uint32_t filial, uint32_t controle,
                                            CQHArqBufferSaldoEstoque* saldos) {
    if (const long r = AbreSaldos(this, saldos, controle, 'G'); r < 0) return r;
    std::vector<CQHDadosMovimentacaoEstoque> lidos(quantidade);
    for (uint32_t i = 0; i < quantidade; ++i) {
        lidos[i].CopiarDe(&movimentos[i]);
        // One invalid movement refuses the whole batch, before any balance is read.
        if (!CQHRegrasEstoque::MovimentoValido(lidos[i])) return QH_E_MOVIMENTO_INVALIDO;
    }
    // Where each moved product's balance is (a later record overrides).
    std::unordered_map<uint32_t, int64_t> posicoes;
    posicoes.reserve(static_cast<size_t>(quantidade * 1.21));
    // Seeds the map with the products of the batch. A position still 0 after the scan means that
    // the balance doesn't exist yet and has to be created.
    for (uint32_t i = 0; i < quantidade; ++i) posicoes[movimentos[i].PonteiroProdutoServicoChave] = 0;
    std::vector<uint8_t> s(kTamanhoSaldo);
    const int64_t n = Quantidade(saldos->ArqSaldoEstoque);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(saldos->ArqSaldoEstoque, p, &s); r < 0) return r;
        if (SaldoVazio(s.data())) continue;
        const auto it = posicoes.find(U32(s.data(), 36));
        if (it != posicoes.end()) it->second = p;
    }
    std::vector<uint8_t> registroFilial;
    // The whole batch applied in memory first: a failure writes nothing.
    std::map<uint32_t, std::vector<uint8_t>> registros;
    // The coupon and the pre-sale store each balance named as read, before
    // this batch.
    std::map<uint32_t, IdentidadeCupom> lidosAntes;
    std::map<uint32_t, uint32_t> gravacaoAntes;
    std::vector<uint32_t> ordem;
    for (uint32_t i = 0; i < quantidade; ++i) {
        const uint32_t chave = movimentos[i].PonteiroProdutoServicoChave;
        auto it = registros.find(chave);
        if (it == registros.end()) {
            std::vector<uint8_t> r(kTamanhoSaldo, 0);
            // A record is loaded or built on the first movement of its product; later movements of
            // the same product continue on the copy in memory.
            if (posicoes[chave] != 0) {
                if (const long e = LeRegistro(saldos->ArqSaldoEstoque, posicoes[chave], &r); e < 0) return e;
            } else {
                // The branch record is needed just for new balances, so it is read on the first
                // one and reused by the others.
                if (registroFilial.empty()) {
                    if (const long e = LeRegFilial(filial, &registroFilial); e < 0) return e;
                }
                REG_QH_PRODUTO_SERVICO_CHAVE k{};
                if (const long e = LeChaveProdutoServico(chave, &k); e < 0) return e;
                std::memcpy(r.data() + 32, &filial, 4);
                std::memcpy(r.data() + 36, &chave, 4);
                std::memcpy(r.data() + 40, registroFilial.data(), 2);
                std::memcpy(r.data() + 42, &k.PonteiroVelmoProdutoServico, 4);
                // Six bytes are three 16-bit grade pointers, which land at 46, 48 and 50.
                // AtualizaSaldoInicial reads them there to identify the balance.
                std::memcpy(r.data() + 46, &k.PonteiroVelmoItemGrade1, 6);
            }
            IdentidadeCupom antes{};
            std::memcpy(antes.data(), r.data() + kUltimoCupom, kTamanhoUltimoCupom);
            lidosAntes.emplace(chave, antes);
            gravacaoAntes.emplace(chave, U32(r.data(), kUltimaGravacaoPVDAV));
            it = registros.emplace(chave, std::move(r)).first;
        }
        // An undone pre-sale store moves only the balances it reserved on.
        const uint32_t gravacao = movimentos[i].NumeroGravacaoPVDAV;
        const bool desfaz = gravacao != 0 && movimentos[i].DesfazGravacaoPVDAV != 0;
        // For example, store 12 reserved on this product and store 15 did so later: the balance
        // names 15, so undoing 12 skips it.
        if (desfaz && gravacaoAntes[chave] != gravacao) continue;
        // This coupon's movement changed the balance already.
        const auto identidade = IdentidadeDe(movimentos[i]);
        // The comparison uses the mark as read from disk, not the one written by this batch. A
        // coupon that sells the same product on two lines, 2 and 3, has the same identity twice,
        // and both must count to move 5.
        if (identidade && *identidade == lidosAntes[chave]) continue;
        CQHDadosSaldoEstoque saldo;
        _REG_QH_SALDO_ESTOQUEPS ps{};
        std::memcpy(&ps, it->second.data(), 32);
        saldo.CopiarDe(&ps);
        // A movement refused by the rules ends the batch here, while the changes exist only in
        // memory.
        if (const HRESULT h = CQHRegrasEstoque::AplicaMovimento(saldo, lidos[i]); h < 0) return h;
        std::memcpy(it->second.data(), &saldo.GetDados(), 32);
        if (identidade) {
            std::memcpy(it->second.data() + kUltimoCupom, identidade->data(), kTamanhoUltimoCupom);
        }
        // A reservation leaves its number on the balance and an undo leaves 0. After undoing store
        // 12 the balance no longer names it, so a second undo of 12 changes nothing.
        if (gravacao != 0) {
            const uint32_t marca = desfaz ? 0 : gravacao;
            std::memcpy(it->second.data() + kUltimaGravacaoPVDAV, &marca, 4);
        }
        // Notes each changed product once, in the order of first change. Products whose movements
        // were all skipped don't enter, so their records are not rewritten.
        if (std::find(ordem.begin(), ordem.end(), chave) == ordem.end()) ordem.push_back(chave);
    }
    for (const uint32_t chave : ordem) {
        std::vector<uint8_t>& r = registros[chave];
        // The digest is made here, after the last movement, so that it covers the final quantities
        // and marks.
        m_md5->GravaMD5Registro(kTamanhoSaldo, r.data());
        // Still 0 for a balance built in this batch, and the position found by the scan for one
        // being rewritten.
        int64_t posicao = posicoes[chave];
        if (const long e = StatusArquivo(saldos->ArqSaldoEstoque.GravaBloco(r.data(), &posicao, kTamanhoSaldo));
            e < 0) {
            return e;
        }
    }
    CQHArqEx::LimpaMarcaCompartilhada();
    return 0;
}

// Looks at the control without the mark first, so a date already covered ends without locking. The
// real work then follows in a fixed order: control, balances, control date and, with the mark
// released, the replication copy.
long CServidorConexaoVelmo::AtualizaSaldoEstoque(const _REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS& atualizacao) {
    CQHArqBufferCtrlEstoque controles;
    std::vector<uint8_t> controle;
    int64_t posicao = 0;
    {
        if (const long r = AbreBuffer(&controles); r < 0) return r;
        if (const long r = LeRegCtrlEstoque(atualizacao.PonteiroFilial, &controle, &posicao, &controles);
            r < 0) {
            return r;
        }
        // The control date only grows: the same day again changes nothing.
        if (posicao != 0 && atualizacao.DataAtualizacao <= U32(controle.data(), 12)) return 0;
        if (const long r = controles.Fechar(); r < 0) return r;
    }
    // Without lock 3 nothing is written.
    CQHArqMarca marca;
    if (const long r = CriaMarca(&marca, controles, GetBaseLocal(), MARCA_DADOS_VELMO); r < 0) return r;
    long r = controles.Abrir('G');
    // The control is read again because another process could have created or changed it before
    // the mark was obtained.
    if (r >= 0) r = LeRegCtrlEstoque(atualizacao.PonteiroFilial, &controle, &posicao, &controles);
    // A new control is written before the balances because its position names their file. Its date
    // is still zero, so a failure from here on doesn't make the branch look updated.
    if (r >= 0 && posicao == 0) {
        std::vector<uint8_t> filial;
        r = LeRegFilial(atualizacao.PonteiroFilial, &filial);
        if (r >= 0) {
            controle.assign(kTamanhoCtrl, 0);
            std::memcpy(controle.data(), &atualizacao.PonteiroFilial, 4);
            // Bytes 20 and 21 keep the branch number used by the ERP, the first two bytes of the
            // branch record. AtualizaSaldoInicial asks for the balances with it.
            std::memcpy(controle.data() + 20, filial.data(), 2);
            r = StatusArquivo(controles.ArqCtrlEstoque.GravaBloco(controle.data(), &posicao, kTamanhoCtrl));
        }
    }
    if (r >= 0) r = AtualizaSaldoInicial(static_cast<uint32_t>(posicao), controle);
    // The date is written after the balances have succeeded. Were it written earlier, a failed
    // update would look done and the next call for the same day would return without correcting
    // it.
    if (r >= 0) {
        std::memcpy(controle.data() + 4, &atualizacao.PonteiroECF, 4);
        std::memcpy(controle.data() + 8, &atualizacao.NumeroCOO, 4);
        std::memcpy(controle.data() + 12, &atualizacao.DataAtualizacao, 4);
        std::memcpy(controle.data() + 16, &atualizacao.HoraAtualizacao, 4);
        r = StatusArquivo(controles.ArqCtrlEstoque.GravaBloco(controle.data(), &posicao, kTamanhoCtrl));
        CQHArqEx::LimpaMarcaCompartilhada();
    }
    const long fechamento = controles.Fechar();
    marca.LiberaMarca();
    if (r < 0) return r;
    if (fechamento < 0) return fechamento;
    CQHControleArqReplicacao replicacao;
    replicacao.SetBaseLocal(GetBaseLocal());
    if (const long i = replicacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); i < 0) return i;
    // The balances and the control are already written at this point, so this error speaks of the
    // copy alone and undoes nothing.
    return replicacao.CompactarArquivos(0x400, false) ? 0 : QH_E_COPIA_REPLICACAO;
}

// Rebuilds the file in two passes: the first clears the old quantities and stores the
// reservations, the second sets what the ERP reports. A product missing from the ERP's list
// therefore ends with no stock but keeps its reservation. The reservations and the ERP list are
// fetched before any record changes, so a failure in either leaves the balances as they were.
long CServidorConexaoVelmo::AtualizaSaldoInicial(uint32_t posicaoCtrl, const std::vector<uint8_t>& controle) {
    CQHArqBufferSaldoEstoque saldos;
    if (const long r = InicializaBuffer(&saldos); r < 0) return r;
    if (const long r = AbreSaldos(this, &saldos, posicaoCtrl, 'G'); r < 0) return r;
    const uint32_t filial = U32(controle.data(), 0);
    const uint16_t filialVelmo = U16(controle.data(), 20);

    // Quantities reserved by pending pre-sales.
    _REG_QH_FILTRO_PVDAVPS filtro{};
    filtro.PonteiroFilial = filial;
    filtro.TiposPVDAV = 1;
    filtro.SituacaoExcluida = 0xF8;
    T_Lista<CQHDadosPVDAV_QuantPreBaixada> reservas;
    if (const long r = GetConexoes()->BuscaQuantidadesPreBaixadas(filtro, &reservas); r < 0) return r;
    // The reservations are added up by product key: two pre-sales with 2 and 3 of the same product
    // reserve 5.
    std::unordered_map<uint32_t, int64_t> reservado;
    for (int i = 0; i < reservas.GetQuantidade(); ++i) {
        const auto& d = reservas.GetRef(i).GetDados();
        reservado[d.PonteiroProdutoServicoChave] += d.Quantidade.int64;
    }

    // The ERP's balances of the branch today.
    const DataHora hoje = Relogio::Atual().Agora();
    const auto dia = JanelaDatas::Atual().DiaCompacto(hoje.ano, hoje.mes, hoje.dia);
    if (!dia) return E_INVALIDARG;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    T_Lista<CQHVQDadosSaldoEstoque> erp;
    if (const long r = consulta.GetListaSaldoEstoque(filialVelmo, *dia, &erp, nullptr); r < 0) return r;

    // Reset pass.
    using Identidade = std::tuple<uint32_t, uint16_t, uint16_t, uint16_t, uint16_t>;
    // A balance is matched to the ERP by product, ERP branch and the three grades, since the ERP
    // rows don't carry the local product key.
    std::map<Identidade, int64_t> porIdentidade;
    std::vector<uint8_t> s(kTamanhoSaldo);
    const int64_t n = Quantidade(saldos.ArqSaldoEstoque);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(saldos.ArqSaldoEstoque, p, &s); r < 0) return r;
        uint8_t* r = s.data();
        if (SaldoVazio(r)) continue;
        porIdentidade[{U32(r, 42), U16(r, 40), U16(r, 46), U16(r, 48), U16(r, 50)}] = p;
        const auto it = reservado.find(U32(r, 36));
        const int64_t reserva = it == reservado.end() ? 0 : it->second;
        // A balance whose four quantities are already zero and that has no reservation would come
        // out the same, so it isn't written.
        const bool algum = Campo<int64_t>(r, 0) || Campo<int64_t>(r, 8) || Campo<int64_t>(r, 16) ||
                           Campo<int64_t>(r, 24) || reserva;
        if (!algum) continue;
        // Clears the first three quantities, bytes 0 to 23; the fourth, at 24, receives the
        // reservation.
        std::memset(r, 0, 24);
        std::memcpy(r + 24, &reserva, 8);
        m_md5->GravaMD5Registro(kTamanhoSaldo, r);
        // The write takes the address of the position, so it gets a copy and the loop counter
        // stays out of its reach.
        int64_t posicao = p;
        if (const long e = StatusArquivo(saldos.ArqSaldoEstoque.GravaBloco(r, &posicao, kTamanhoSaldo)); e < 0) {
            return e;
        }
    }
    // ERP pass; a new record finds its product key as the lot query does.
    std::map<std::tuple<uint32_t, uint16_t, uint16_t, uint16_t>, uint32_t> chaves;
    for (int i = 0; i < erp.GetQuantidade(); ++i) {
        const CQHVQDadosSaldoEstoque& e = erp.GetRef(i);
        if (e.GetPonteiroFilial() == 0) continue;
        const Identidade id{e.GetPonteiroProduto(), e.GetPonteiroFilial(), e.GetPonteiroItemGrade1(),
                            e.GetPonteiroItemGrade2(), e.GetPonteiroItemGrade3()};
        std::vector<uint8_t> r(kTamanhoSaldo, 0);
        int64_t posicao = 0;
        const auto it = porIdentidade.find(id);
        if (it != porIdentidade.end()) {
            posicao = it->second;
            // Read again from disk, because the reset pass left the reservation at 24 and this
            // write must carry it along.
            if (const long e2 = LeRegistro(saldos.ArqSaldoEstoque, posicao, &r); e2 < 0) return e2;
        } else {
            const uint32_t produto = e.GetPonteiroProduto();
            const uint16_t g[3] = {e.GetPonteiroItemGrade1(), e.GetPonteiroItemGrade2(), e.GetPonteiroItemGrade3()};
            const auto k = std::make_tuple(produto, g[0], g[1], g[2]);
            auto c = chaves.find(k);
            // The key found is remembered even when it is 0, so a product unknown here is searched
            // for once and not again for each of its rows.
            if (c == chaves.end()) c = chaves.emplace(k, ChaveProdutoVelmo(produto, g)).first;
            const uint16_t filialErp = e.GetPonteiroFilial();
            std::memcpy(r.data() + 32, &filial, 4);
            std::memcpy(r.data() + 36, &c->second, 4);
            std::memcpy(r.data() + 40, &filialErp, 2);
            std::memcpy(r.data() + 42, &produto, 4);
            std::memcpy(r.data() + 46, g, 6);
        }
        const int64_t q = e.GetQuantidade().int64;
        // The ERP quantity goes into the first two quantities and the third becomes zero: with 12
        // in the ERP the record starts 12, 12, 0. Bytes 24 to 31 are not touched, which keeps the
        // reservation.
        std::memcpy(r.data() + 0, &q, 8);
        std::memcpy(r.data() + 8, &q, 8);
        std::memset(r.data() + 16, 0, 8);
        m_md5->GravaMD5Registro(kTamanhoSaldo, r.data());
        if (const long e2 = StatusArquivo(saldos.ArqSaldoEstoque.GravaBloco(r.data(), &posicao, kTamanhoSaldo));
            e2 < 0) {
            return e2;
        }
        // Remembers the position given to the new record, so another ERP row with the same
        // identity rewrites it instead of adding a second balance.
        if (it == porIdentidade.end()) porIdentidade[id] = posicao;
    }
    CQHArqEx::LimpaMarcaCompartilhada();
    return saldos.Fechar();
}

// Returns the key of the first product that matches, or 0 both when there is none and when the
// search fails; the caller can't tell these apart. The list is released in either case.
uint32_t CServidorConexaoVelmo::ChaveProdutoVelmo(uint32_t produto, const uint16_t (&grades)[3]) {
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.PonteiroVelmoProdutoServico = produto;
    filtro.PonteiroVelmoItemGrade1 = grades[0];
    filtro.PonteiroVelmoItemGrade2 = grades[1];
    filtro.PonteiroVelmoItemGrade3 = grades[2];
    filtro.TipoProdutoServico = 'P';
    _REG_QH_LISTA_PRODUTO_SERVICOPS lista{};
    uint32_t chave = 0;
    if (BuscaProdutoServico(filtro, &lista, 0) >= 0 && lista.Quantidade > 0) {
        chave = lista.Lista[0].PonteiroProdutoServicoChave;
    }
    LiberaListaProdutoServico(&lista);
    return chave;
}

// Lists the ERP rows as they come, without adding them up, so one product can appear several times
// with different suppliers or ownership indicators.
long CServidorConexaoVelmo::BuscaSaldoEstoquePeriodo(uint32_t filial, uint32_t data,
                                                     _REG_QH_LISTA_INVENTARIOPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    _REG_QH_FILIALPS registro{};
    if (const long r = LeFilial(filial, &registro); r < 0) return r;
    // The date is a decimal number of year, month and day: 20240315 gives 2024, then 202403 % 100
    // = 3, then 15.
    const auto dia = JanelaDatas::Atual().DiaCompacto(static_cast<int>(data / 10000),
                                                      static_cast<int>(data / 100 % 100),
                                                      static_cast<int>(data % 100));
    // A date the ERP's day numbers cannot hold is an error, never folded.
    if (!dia) return E_INVALIDARG;
    CQHAtualizaDadosVelmo consulta;
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    T_Lista<CQHVQDadosSaldoEstoque> erp;
    if (const long r = consulta.GetListaSaldoEstoque(registro.PonteiroVelmoFilial, *dia, &erp, nullptr); r < 0) {
        return r;
    }
    std::map<std::tuple<uint32_t, uint16_t, uint16_t, uint16_t>, uint32_t> produtos;
    std::vector<_REG_QH_INVENTARIOPS> elementos;
    for (int i = 0; i < erp.GetQuantidade(); ++i) {
        const CQHVQDadosSaldoEstoque& e = erp.GetRef(i);
        const auto k = std::make_tuple(e.GetPonteiroProduto(), e.GetPonteiroItemGrade1(),
                                       e.GetPonteiroItemGrade2(), e.GetPonteiroItemGrade3());
        auto c = produtos.find(k);
        if (c == produtos.end()) {
            _REG_QH_KEY_PRODUTO_SERVICOSPS chave{e.GetPonteiroProduto(), e.GetPonteiroItemGrade1(),
                                                 e.GetPonteiroItemGrade2(), e.GetPonteiroItemGrade3(), 'P', 0};
            // Starts at 0 and the status of the lookup is not used: a product that isn't found
            // stays at 0, which is cached as well, and its rows are left out below.
            uint32_t posicao = 0;
            GetPonteiroProdServFromChave(chave, &posicao);
            c = produtos.emplace(k, posicao).first;
        }
        if (c->second == 0) continue;
        _REG_QH_INVENTARIOPS inv{};
        inv.Quantidade = e.GetQuantidade();
        inv.PonteiroProdutoServico = c->second;
        inv.PonteiroVelmoFornecedor = e.GetPonteiroFornecedor();
        inv.IndicadorPropriedade = e.GetIndicadorPropriedade();
        elementos.push_back(inv);
    }
    return EntregaLista(&elementos, lista);
}
