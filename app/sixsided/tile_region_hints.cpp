// The hints of the board region: a copy of a piece shown on a free solution place of its shape.
#include <algorithm>

#include "engine/tween/tween.h"
#include "sixsided/mono_utils.h"
#include "sixsided/piece.h"
#include "sixsided/tile_region.h"

namespace HivoPuzzle {

namespace {

bool hinted(const TileRegion& region, int id) {
    return std::any_of(region.hintPieces.begin(), region.hintPieces.end(), [&](const engine::Ref<Piece>& h) {
        return h && h->id == id;
    });
}

// Some member of the group lies with its centre tile on place.
bool placeTaken(const std::vector<Piece*>& group, Cell place) {
    return std::any_of(group.begin(), group.end(), [&](const Piece* m) {
        return m->status == PieceStatus::OnBoard && !m->boardPositions.empty() && m->boardPositions.front() == place;
    });
}

}  // namespace

bool TileRegion::SamePositions(const std::vector<Cell>& a, const std::vector<Cell>& b) { return a == b; }

std::vector<Piece*> TileRegion::GetSameShapePieces(Piece& piece) {
    std::vector<Piece*> group{&piece};
    for (auto& ref : pieces) {
        Piece* q = ref.get();
        if (!q || q == &piece) continue;
        if (SamePositions(HivoPuzzle::GetBoardPositions(q->defaultPositions, piece.center), piece.defaultPositions))
            group.push_back(q);
    }
    return group;
}

bool TileRegion::ShowHintFor(Piece& piece) {
    const std::vector<Piece*> group = GetSameShapePieces(piece);
    for (Piece* c : group) {
        if (c->isExtra || placeTaken(group, c->center)) continue;
        MonoUtils* utils = MonoUtils::instance.get();
        if (!utils) return false;
        Piece* hint = CreatePiece(c->defaultPositions, utils->hintPiecesTransform.get());
        if (!hint) return false;
        hint->id = piece.id;
        // On the board, not in the tray: no tray shadow under the copy.
        hint->status = PieceStatus::OnBoard;
        hint->transform()->setLocalScale({7, 7, 1});
        const LocalPoint p = BoardToLocal(c->center);
        hint->transform()->setLocalPosition({p.x, p.y, 0});
        engine::scaleTo(hint->gameObject(), {{"scale", 1.f}, {"time", 0.3f}});
        hintPieces.push_back(hint);
        return true;
    }
    return false;
}

bool TileRegion::ShowHint() {
    // First the pieces lying in a wrong place; a paid hint that finds no free place for one tries the next,
    // then the tray, and reports success only when a copy was shown.
    for (auto& ref : pieces) {
        Piece* p = ref.get();
        if (!p || hinted(*this, p->id) || p->isExtra || p->status != PieceStatus::OnBoard) continue;
        const std::vector<Piece*> group = GetSameShapePieces(*p);
        const bool wellPlaced = !p->boardPositions.empty() &&
                                std::any_of(group.begin(), group.end(), [&](const Piece* m) {
                                    return p->boardPositions.front() == m->center;
                                });
        if (!wellPlaced && ShowHintFor(*p)) return true;
    }
    for (auto& ref : pieces) {
        Piece* p = ref.get();
        if (!p || hinted(*this, p->id)) continue;
        if (!p->isExtra && p->status == PieceStatus::OnBottom && ShowHintFor(*p)) return true;
    }
    return false;
}

}  // namespace HivoPuzzle
