// Table steps of the update run for the company, branches, users, clients,
// salespeople, payment forms and conditions, messages, price tables and
// units: each merges one ERP list into the transfer copy of its file.

#include <string.h>

#include <cstring>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferEmpresa.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/integracao/ConversoesVelmo.h"
#include "vbnucleo/integracao/MesclagemVelmo.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

using namespace mesclagem_velmo;

namespace {

// Gives the result of a step whose ERP call failed. If the error object holds 0 or a positive
// code, passing it on would look like success to the caller, so only negative codes go through and
// the rest become E_FAIL.
int32_t FalhaLista(const CQHDadosErro& erro) {
    const int32_t hr = erro.GetHr();
    return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
}

// Deletes a transfer copy that a step rebuilds; 0 or 0x80043F10.
int32_t ApagaCopia(const std::string& caminho) {
    // ENOENT counts as success because a copy that is not there is already in the wanted state.
    // AtualizaTabelaPreco relies on this: it deletes its item copy without first asking whether it
    // exists.
    const int r = sistemaarquivos::RemoveArquivo(caminho);
    return r == 0 || r == ENOENT ? 0 : HR_ATUALIZA_ARQUIVO;
}

}  // namespace

// The writer of a table: converts, stamps and writes at posicao (0 appends).
#define VB_GRAVA_SIMPLES(Classe, Registro, arquivo)                  \
    [&](int64_t posicao, int i) -> int32_t {                         \
        Registro registro;                                           \
        DadosToReg(&lista.GetRef(i), &registro);                     \
        Carimba(&registro, sizeof registro);                         \
        return Status((arquivo).GravaRegistro(&registro, &posicao)); \
    }

// Unlike the other steps there is no list to merge: one answer from the ERP becomes one record in
// the header of the file. The ERP is asked before the transfer copy is opened, so a failed call
// returns without having touched the file.
int32_t CQHAtualizaDadosVelmo::AtualizaEmpresa(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x1000) == 0) return 0;
    CQHVQDadosInicializacaoIn entrada;
    REG_VQQH_INICIALIZACAO_IN_V01& in = entrada.GetDados();
    // The cut to 23 characters bounds the memcpy below, which adds no terminating zero: the rest
    // of the field keeps what the construction of entrada left there. The cut to 3 characters for
    // CodigoModulo works the same way.
    const std::string empresa = GetEmpresa().substr(0, 23);
    std::memcpy(in.Empresa, empresa.data(), empresa.size());
    in.PonteiroUsuario = GetUsuario();
    in.NumeroSessao = static_cast<int32_t>(GetNumeroSessao());
    in.NumeroModulo = static_cast<uint16_t>(PRODUTO_PAF);
    const std::string sistema = GetCodigoSistema().substr(0, 3);
    std::memcpy(in.CodigoModulo, sistema.data(), sistema.size());
    CQHDadosErro erro;
    CQHVQDadosInicializacaoOut saida;
    if (!conexao->GetRazaoSocial(&erro, entrada, &saida)) return FalhaLista(erro);

    CQHArqBufferEmpresa buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    REG_QH_EMPRESA registro;
    DadosToReg(&saida, &registro);
    Carimba(&registro, sizeof registro);
    return Status(buffer.ArqEmpresa.GravaCabecalho(&registro, sizeof registro));
}

// Shows the pattern most steps follow: leave with 0 if the flag bit is clear, fetch the whole
// list, open the transfer copy, then merge. The fetch comes first so that an ERP failure ends the
// step before the copy is opened.
int32_t CQHAtualizaDadosVelmo::AtualizaFiliais(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0001) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosFilial> lista;
    if (!conexao->GetListaFiliais(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferFilial buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    // The lambdas tell Mescla, in this order, how to read the key of a stored record, how to get
    // the key of list element i, which stored records belong to the merge, how to write an element
    // and how to stamp a raw record. Both key lambdas must give the same number for the same
    // branch, here the 32-bit pointer at offset 0. The size 752 appears again in the Carimba call,
    // and the two must change together.
    return Mescla(
        &buffer.ArqFilial, lista.GetQuantidade(), {752, 672, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetPonteiroFilial()}; },
        [](const uint8_t*) { return true; },
        VB_GRAVA_SIMPLES(CQHVQDadosFilial, REG_QH_FILIAL, buffer.ArqFilial),
        [&](uint8_t* r) { Carimba(r, 752); });
}

// Does not use Mescla, because a user's record number is its ERP pointer. It marks the stored
// users as deleted, writes the listed ones back at their own positions with their branches and
// password hash, and finally marks the gaps. The order matters: marking after writing would delete
// the users just received.
int32_t CQHAtualizaDadosVelmo::AtualizaUsuarios(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0002) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosUsuario> lista;
    // The result is kept instead of tested at once, so that the cleaner below exists before the
    // first return that follows the call.
    const bool obtida = conexao->GetListaUsuarios(&erro, &lista);
    // The passwords leave memory whatever happens next.
    struct Apagador {
        T_Lista<CQHVQDadosUsuario>& lista;
        // Runs on every return from here on. As apagador is declared after lista, it is destroyed
        // first, so the elements still exist while their passwords are overwritten. The sizeof
        // covers the whole field, not just the text in it.
        ~Apagador() {
            for (int i = 0; i < lista.GetQuantidade(); ++i) {
                CQHSenhaUsuario::Apaga(lista.GetRef(i).GetDados().Senha,
                                       sizeof lista.GetRef(i).GetDados().Senha);
            }
        }
    } apagador{lista};
    if (!obtida) return FalhaLista(erro);

    CQHArqBufferUsuario buffer;
    if (const long r = buffer.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return static_cast<int32_t>(r);
    // Set before the existence checks and Abrir, so that they work with the buffer already in
    // transfer mode. The deletions below also have to come before Abrir, which opens the files for
    // this run.
    buffer.Transferencia = true;
    // The branch lists and the hashes are written anew for every user.
    if (buffer.ExisteArquivo(0x2, 0, false) == 1) {
        if (const int32_t r = ApagaCopia(buffer.Arquivos.GetArqUsuarioFilial(false, true)); r < 0)
            return r;
    }
    if (buffer.ExisteArquivo(0x8, 0, false) == 1) {
        if (const int32_t r = ApagaCopia(buffer.Arquivos.GetArqUsuarioHash(false, true)); r < 0)
            return r;
    }
    if (const long r = buffer.Abrir('G'); r < 0) return static_cast<int32_t>(r);

    REG_QH_USUARIO usuario;
    // Taken before any listed user is written, so the first pass covers just the records that were
    // already there.
    const int64_t n = Quantidade(&buffer.ArqUsuario);
    for (int64_t p = 1; p <= n; ++p) {
        // Clears what the previous turn left in the shared record, so a read that fills less than
        // the whole struct cannot mix two users.
        std::memset(&usuario, 0, sizeof usuario);
        if (const int e = buffer.ArqUsuario.LeRegistro(p, &usuario); e != 0) return Status(e);
        // Users already deleted are not rewritten and so keep their old stamp.
        if (usuario.Excluido != 0) continue;
        usuario.Excluido = 1;
        Carimba(&usuario, sizeof usuario);
        // GravaRegistro takes the position by address and can change it, as the appends below
        // show, so it gets a copy and the loop counter stays intact.
        int64_t posicao = p;
        if (const int e = buffer.ArqUsuario.GravaRegistro(&usuario, &posicao); e != 0)
            return Status(e);
    }

    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        CQHVQDadosUsuario& elemento = lista.GetRef(i);
        // Position 0 is the file's header: such a user has no place.
        if (elemento.GetPonteiroUsuario() == 0) continue;
        DadosToReg(&elemento, &usuario);
        // A user without an active branch is stored, but as deleted, and gets an all-zero hash
        // record further down.
        if (elemento.GetQuantidadeFilialAtiva() == 0) usuario.Excluido = 1;
        for (int f = 0; f < elemento.GetQuantidadeFilialAtiva(); ++f) {
            const CQHVQDadosUsuarioFilial& filial = elemento.GetRefFilialAtiva(f);
            // The record keeps 16 bits: a wider pointer would name another branch.
            if (filial.GetPonteiroFilial() > 0xFFFF) return HR_ATUALIZA_FILIAL_GRANDE;
            REG_QH_USUARIO_FILIAL registro;
            DadosToReg(&filial, &registro);
            // Position 0 appends, and GravaRegistro hands back the position it used. One user's
            // branches are written in a row, so the first position and a count describe them:
            // three branches at 11, 12 and 13 give PrimeiraFilial 11 and QuantidadeFiliais 3. The
            // count is only incremented here, so DadosToReg has to leave it at 0.
            int64_t posicao = 0;
            if (const int e = buffer.ArqUsuarioFilial.GravaRegistro(&registro, &posicao); e != 0)
                return Status(e);
            if (f == 0) usuario.PrimeiraFilial = static_cast<uint32_t>(posicao);
            ++usuario.QuantidadeFiliais;
        }
        Carimba(&usuario, sizeof usuario);
        // The ERP pointer is the record number: user 7 goes to record 7, over the copy marked as
        // deleted in the first pass. The branches had to be written before, since this record
        // holds their position and count.
        int64_t posicao = elemento.GetPonteiroUsuario();
        if (const int e = buffer.ArqUsuario.GravaRegistro(&usuario, &posicao); e != 0)
            return Status(e);

        REG_QH_USUARIO_HASH hash{};
        const auto& senha = elemento.GetDados().Senha;
        // strnlen stops at the end of the field, so a password that fills it without a terminating
        // zero is still read within bounds. Deleted users skip the hashing and keep the zeroed
        // record.
        if (usuario.Excluido == 0 &&
            !CQHSenhaUsuario::GeraHash(senha, ::strnlen(senha, sizeof senha), &hash))
            return static_cast<int32_t>(E_FAIL);
        // Set again because the previous write received posicao by address. The hash must have the
        // same record number as its user.
        posicao = elemento.GetPonteiroUsuario();
        if (const int e = buffer.ArqUsuarioHash.GravaRegistro(&hash, &posicao); e != 0)
            return Status(e);
    }

    // Users written past the old end leave zero records between: deleted.
    const int64_t m = static_cast<int64_t>(buffer.ArqUsuario.GetLength() / sizeof usuario) - 1;
    // The number of records is worked out again because the writes above may have lengthened the
    // file; one slot is taken off for the header. With 5 old users and a new user 9, m is 9 and
    // records 6 to 8 are the gap.
    for (int64_t p = 1; p <= m; ++p) {
        std::memset(&usuario, 0, sizeof usuario);
        if (const int e = buffer.ArqUsuario.LeRegistro(p, &usuario); e != 0) return Status(e);
        // A gap record has pointer 0 and is not marked, so without this pass it would pass for a
        // live user. Records with a pointer or already marked are left as they are.
        if (usuario.PonteiroVelmoUsuario != 0 || usuario.Excluido != 0) continue;
        usuario.Excluido = 1;
        Carimba(&usuario, sizeof usuario);
        int64_t posicao = p;
        if (const int e = buffer.ArqUsuario.GravaRegistro(&usuario, &posicao); e != 0)
            return Status(e);
    }
    return 0;
}

// The key is the client pointer, at offset 0 of the record. The three uses of 520, here and in the
// stamp, concern the same record length and have to stay equal.
int32_t CQHAtualizaDadosVelmo::AtualizaClientes(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0004) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosCliente> lista;
    if (!conexao->GetListaClientes(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferCliente buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    return Mescla(
        &buffer.ArqCliente, lista.GetQuantidade(), {520, 461, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetDados().PonteiroCliente}; },
        [](const uint8_t*) { return true; },
        VB_GRAVA_SIMPLES(CQHVQDadosCliente, REG_QH_CLIENTE, buffer.ArqCliente),
        [&](uint8_t* r) { Carimba(r, 520); });
}

// The salesperson pointer is stored at offset 8, not at 0 as in the client and branch records, so
// the key lambda cannot be copied from those steps.
int32_t CQHAtualizaDadosVelmo::AtualizaVendedores(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0008) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosVendedor> lista;
    if (!conexao->GetListaVendedores(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferVendedor buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    return Mescla(
        &buffer.ArqVendedor, lista.GetQuantidade(), {112, 74, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 8)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetDados().PonteiroVendedor}; },
        [](const uint8_t*) { return true; },
        VB_GRAVA_SIMPLES(CQHVQDadosVendedor, REG_QH_VENDEDOR, buffer.ArqVendedor),
        [&](uint8_t* r) { Carimba(r, 112); });
}

int32_t CQHAtualizaDadosVelmo::AtualizaFormasPagto(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0010) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosFormaPagto> lista;
    if (!conexao->GetListaFormasPagto(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferFormaPagto buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    return Mescla(
        &buffer.ArqFormaPagto, lista.GetQuantidade(), {144, 96, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetDados().PonteiroFormaPagto}; },
        [](const uint8_t*) { return true; },
        VB_GRAVA_SIMPLES(CQHVQDadosFormaPagto, REG_QH_FORMA_PAGAMENTO, buffer.ArqFormaPagto),
        [&](uint8_t* r) { Carimba(r, 144); });
}

// Needs its own writer, because each condition also owns a run of records in the instalment file.
int32_t CQHAtualizaDadosVelmo::AtualizaCondicaoPagto(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0020) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosCondicaoPagto> lista;
    if (!conexao->GetListaCondicaoPagto(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferCondicaoPagto buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    auto grava = [&](int64_t posicao, int i) -> int32_t {
        const CQHVQDadosCondicaoPagto& elemento = lista.GetRef(i);
        REG_QH_CONDICAO_PAGAMENTO condicao;
        DadosToReg(&elemento, &condicao);
        condicao.PrimeiraParcela = 0;
        condicao.QuantidadeParcelas = 0;
        // The instalments of an overwritten condition are appended anew.
        for (int k = 0; k < elemento.GetQuantidadeParcela(); ++k) {
            // Built by hand as 16 bytes: the percentage as an 8-byte CY at 0, the number of days
            // at 8, and the last four bytes zero.
            uint8_t parcela[16] = {};
            Poe<CY>(parcela, 0, elemento.GetRefParcela(k).GetPercentualParcela());
            Poe<uint32_t>(parcela, 8, elemento.GetRefParcela(k).GetQuantDias());
            int64_t p = 0;
            if (const int e = buffer.ArqCondicaoParcelas.GravaRegistro(parcela, &p); e != 0)
                return Status(e);
            // The instalments go in before the condition, whose record needs the position of the
            // first one. A condition without instalments keeps 0 in both fields, set above so that
            // nothing from DadosToReg remains.
            if (k == 0) condicao.PrimeiraParcela = static_cast<uint32_t>(p);
            ++condicao.QuantidadeParcelas;
        }
        Carimba(&condicao, sizeof condicao);
        return Status(buffer.ArqCondicaoPagto.GravaRegistro(&condicao, &posicao));
    };
    return Mescla(
        &buffer.ArqCondicaoPagto, lista.GetQuantidade(), {128, 95, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 8)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetPonteiroCondicaoPagto()}; },
        [](const uint8_t*) { return true; }, grava, [&](uint8_t* r) { Carimba(r, 128); });
}

int32_t CQHAtualizaDadosVelmo::AtualizaMensagem(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0040) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosMensagem> lista;
    if (!conexao->GetListaMensagem(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferMensagem buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    return Mescla(
        &buffer.ArqMensagem, lista.GetQuantidade(), {552, 518, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetDados().PonteiroMensagem}; },
        [](const uint8_t*) { return true; },
        VB_GRAVA_SIMPLES(CQHVQDadosMensagem, REG_QH_MENSAGEM, buffer.ArqMensagem),
        [&](uint8_t* r) { Carimba(r, 552); });
}

// The key joins pointer and type, so the same pointer can exist once for each type. Pointer 5 with
// type byte 80 gives 5 * 256 + 80 = 1360, and with type byte 83 gives 1363.
int32_t CQHAtualizaDadosVelmo::AtualizaUnidadeMedida(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0100) == 0) return 0;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosUnidadeMedida> lista;
    if (!conexao->GetListaUnidadeMedida(&erro, &lista)) return FalhaLista(erro);
    CQHArqBufferUnidadeMedida buffer;
    if (const long r = AbreTransferencia(&buffer, 'G'); r < 0) return static_cast<int32_t>(r);
    // One pointer may name a unit of products and another of services.
    return Mescla(
        &buffer.ArqUnidadeMedida, lista.GetQuantidade(), {96, 60, true},
        [](const uint8_t* r) { return (uint64_t{Le<uint32_t>(r, 0)} << 8) | r[59]; },
        [&](int i) {
            const CQHVQDadosUnidadeMedida& u = lista.GetRef(i);
            // Widening to 64 bits before the shift keeps the top byte of the pointer. The lambda
            // for stored records must build the key in the same way, with the type taken from byte
            // 59.
            return (uint64_t{u.GetPonteiroUnidadeMedida()} << 8) | u.GetTipoProdutoServico();
        },
        [](const uint8_t*) { return true; },
        VB_GRAVA_SIMPLES(CQHVQDadosUnidadeMedida, REG_QH_UNIDADE_MEDIDA, buffer.ArqUnidadeMedida),
        [&](uint8_t* r) { Carimba(r, 96); });
}

// Products and services are fetched and merged one after the other into the same two files. The
// item copy is therefore deleted once, before the loop: deleting it inside would lose the product
// items when the services arrive. Here the files are opened before the ERP is asked, so a failure
// on 'S' returns with the 'P' tables already merged.
int32_t CQHAtualizaDadosVelmo::AtualizaTabelaPreco(uint32_t flags, CConexaoVelmo* conexao) {
    if ((flags & 0x0080) == 0) return 0;
    CQHArqBufferTabPreco buffer;
    if (const long r = buffer.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return static_cast<int32_t>(r);
    buffer.Transferencia = true;
    // The items of every table are written anew.
    if (const int32_t r = ApagaCopia(buffer.Arquivos.GetArqTabelaPrecoItem(false, true)); r < 0)
        return r;
    if (const long r = buffer.Abrir('G'); r < 0) return static_cast<int32_t>(r);
    for (char letra : {'P', 'S'}) {
        CQHVQDadosFiltroTabelaPreco filtro;
        filtro.SetTipoProdutoServico(static_cast<unsigned char>(letra));
        filtro.SetLerItensTabelaPreco(1);
        CQHDadosErro erro;
        T_Lista<CQHVQDadosTabelaPreco> lista;
        if (!conexao->GetListaTabelaPreco(&erro, filtro, &lista)) return FalhaLista(erro);
        if (const int32_t r = AtualizaTabelaPrecoGenerico(&buffer, &buffer.ArqTabelaPreco,
                                                          &buffer.ArqTabelaPrecoItem, lista, letra);
            r < 0)
            return r;
    }
    return 0;
}

// Merges the tables of one type. The items of each table are appended in a row before the table
// itself, which then records the position of the first item and their number; a table without
// items keeps 0 in both.
int32_t CQHAtualizaDadosVelmo::AtualizaTabelaPrecoGenerico(
    CQHArqBuffer*, CQHArqEx* tabelas, CQHArqEx* itens, const T_Lista<CQHVQDadosTabelaPreco>& lista,
    char letra) {
    auto grava = [&](int64_t posicao, int i) -> int32_t {
        const CQHVQDadosTabelaPreco& elemento = lista.GetRef(i);
        REG_QH_TABELA_PRECO tabela;
        DadosToReg(&elemento, &tabela);
        tabela.PrimeiroItem = 0;
        tabela.QuantidadeItens = 0;
        for (int k = 0; k < elemento.GetQuantidadeItemTabelaPreco(); ++k) {
            REG_QH_TABELA_PRECO_ITEM item;
            DadosToReg(&elemento.GetRefItemTabelaPreco(k), &item);
            item.PosicaoChave = 0;
            item.TipoTabela = elemento.GetTipoProdutoServico();
            int64_t p = 0;
            if (const int e = itens->GravaRegistro(&item, &p); e != 0) return Status(e);
            if (k == 0) tabela.PrimeiroItem = static_cast<uint32_t>(p);
            ++tabela.QuantidadeItens;
        }
        Carimba(&tabela, sizeof tabela);
        return Status(tabelas->GravaRegistro(&tabela, &posicao));
    };
    const auto tipo = static_cast<uint8_t>(letra);
    return Mescla(
        tabelas, lista.GetQuantidade(), {120, 82, true},
        [](const uint8_t* r) { return uint64_t{Le<uint32_t>(r, 0)}; },
        [&](int i) { return uint64_t{lista.GetRef(i).GetPonteiroTabelaPreco()}; },
        [tipo](const uint8_t* r) { return r[80] == tipo; }, grava,
        [&](uint8_t* r) { Carimba(r, 120); });
}
